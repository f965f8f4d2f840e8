#include "mainwindow/mailfiletree.h"

#include <QFile>
#include <QHeaderView>
#include <QTreeWidget>
#include <filesystem>
#include <set>

namespace quillmend {

namespace {

// The node's mail file, byte for byte (the text shown is only its decoded form).
constexpr int kPathRole = Qt::UserRole;

QString DecodedPath(const std::filesystem::path& Path)
{
    return QFile::decodeName(QByteArray::fromStdString(Path.string()));
}

// The folder that holds a mail file's account: its own folder, or above its parents' ".sbd"
// subfolder folders ("Local Folders" for Local Folders/Inbox.sbd/Work).
QString AccountFolderName(const std::string& Path)
{
    std::filesystem::path folder = std::filesystem::path(Path).parent_path();
    while (folder.filename().string().ends_with(".sbd") && folder.has_parent_path() && folder.parent_path() != folder)
        folder = folder.parent_path();
    return DecodedPath(folder.filename());
}

} // namespace

TMailFileTree::TMailFileTree(QTreeWidget* Tree)
    : FTree(Tree)
    , FFolderIcon(QStringLiteral(":/icons/il4.svg"))
    , FFileIcon(QStringLiteral(":/icons/il3.svg"))
{
    // The file's folder name, as wide as it needs; then its account folder in the rest of the
    // width (cut short with an ellipsis when narrow: the tooltip has the whole path).
    QHeaderView* header = FTree->header();
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setStretchLastSection(true);
    FAllFilesNode = AddRoot(QStringLiteral("All mail files"));
    FAllFilesNode->setToolTip(0, QStringLiteral("The messages of every mail file below, in one list"));
    FAutoScanRoot = AddRoot(QStringLiteral("Auto Scan Mail Files"));
    FAddedRoot = AddRoot(QStringLiteral("Added Mail Files"));
}

QTreeWidgetItem* TMailFileTree::AddRoot(const QString& Text)
{
    auto* node = new QTreeWidgetItem(FTree, QStringList { Text });
    node->setIcon(0, FFolderIcon);
    // Across both columns, so the file names alone set the first column's width.
    node->setFirstColumnSpanned(true);
    return node;
}

QTreeWidgetItem* TMailFileTree::AddFile(QTreeWidgetItem* Root, const std::string& Path)
{
    const QByteArray bytes(Path.data(), static_cast<qsizetype>(Path.size()));
    const QString fullPath = QFile::decodeName(bytes);
    // The folder's name as Thunderbird shows it ("Work" for Inbox.sbd/Work), its account beside.
    auto* node = new QTreeWidgetItem(
        Root, QStringList { DecodedPath(std::filesystem::path(Path).filename()), AccountFolderName(Path) });
    node->setData(0, kPathRole, bytes);
    node->setIcon(0, FFileIcon);
    node->setToolTip(0, fullPath);
    node->setToolTip(1, fullPath);
    node->setForeground(1, FTree->palette().brush(QPalette::Disabled, QPalette::Text));
    return node;
}

std::string TMailFileTree::NodePath(const QTreeWidgetItem* Node)
{
    if (!Node || !Node->parent())
        return {};
    return Node->data(0, kPathRole).toByteArray().toStdString();
}

QTreeWidgetItem* TMailFileTree::FindFile(const std::string& Path) const
{
    for (QTreeWidgetItem* root : { FAutoScanRoot, FAddedRoot })
        for (int i = 0; i < root->childCount(); ++i)
            if (NodePath(root->child(i)) == Path)
                return root->child(i);
    return nullptr;
}

std::vector<std::string> TMailFileTree::MailFiles() const
{
    std::vector<std::string> paths;
    for (QTreeWidgetItem* root : { FAutoScanRoot, FAddedRoot })
        for (int i = 0; i < root->childCount(); ++i)
            paths.push_back(NodePath(root->child(i)));
    return paths;
}

std::string TMailFileTree::SelectedFile() const
{
    const QTreeWidgetItem* node = FTree->currentItem();
    if (!node || !node->isSelected())
        return {};
    return NodePath(node);
}

std::vector<std::string> TMailFileTree::FilesOf(const QTreeWidgetItem* Node) const
{
    // The two roots only hold the files, in two lists of their own.
    if (!Node || Node == FAutoScanRoot || Node == FAddedRoot)
        return {};
    if (const std::string path = NodePath(Node); !path.empty())
        return { path };
    std::vector<std::string> below;
    if (Node == FAllFilesNode) {
        below = MailFiles();
    } else {
        for (int i = 0; i < Node->childCount(); ++i)
            for (std::string& path : FilesOf(Node->child(i)))
                below.push_back(std::move(path));
    }
    // A file found by Auto Scan and opened too is one mail file: its messages are listed once.
    std::vector<std::string> paths;
    std::set<std::string> seen;
    for (std::string& path : below)
        if (seen.insert(path).second)
            paths.push_back(std::move(path));
    return paths;
}

void TMailFileTree::ShowOpened(const std::string& Path)
{
    // Never a second node for a file.
    QTreeWidgetItem* node = FindFile(Path);
    if (!node)
        node = AddFile(FAddedRoot, Path);
    FTree->expandItem(node->parent());
    FTree->setFocus();
    FTree->setCurrentItem(node);
}

void TMailFileTree::ClearAutoScanned()
{
    qDeleteAll(FAutoScanRoot->takeChildren());
}

void TMailFileTree::AddAutoScanned(const std::vector<std::string>& Paths)
{
    for (const std::string& path : Paths)
        AddFile(FAutoScanRoot, path);
    if (!Paths.empty())
        FTree->expandRecursively(FTree->indexFromItem(FAutoScanRoot));
}

QTreeWidgetItem* TMailFileTree::Current() const
{
    return FTree->currentItem();
}

void TMailFileTree::SetCurrent(QTreeWidgetItem* Node)
{
    FTree->setCurrentItem(Node);
}

} // namespace quillmend
