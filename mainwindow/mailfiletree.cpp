#include "mainwindow/mailfiletree.h"

#include <QFile>
#include <QHeaderView>
#include <QTreeWidget>
#include <filesystem>

namespace quillmend {

namespace {

// The node's mail file, byte for byte (the text shown is only its decoded form).
constexpr int kPathRole = Qt::UserRole;
// A scan's node: the disk or image scanned, byte for byte.
constexpr int kScanRole = Qt::UserRole + 16;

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

QTreeWidgetItem* TMailFileTree::AddScan(const std::string& Source)
{
    if (!FScanRoot)
        FScanRoot = AddRoot(QStringLiteral("Disk Scans"));
    const QByteArray bytes = QByteArray::fromStdString(Source);
    QTreeWidgetItem* node = nullptr;
    for (int i = 0; i < FScanRoot->childCount() && !node; ++i)
        if (FScanRoot->child(i)->data(0, kScanRole).toByteArray() == bytes)
            node = FScanRoot->child(i);
    if (!node) {
        const std::filesystem::path path(Source);
        node = new QTreeWidgetItem(
            FScanRoot, QStringList { DecodedPath(path.filename()), DecodedPath(path.parent_path()) });
        node->setData(0, kScanRole, bytes);
        node->setIcon(0, FFileIcon);
        node->setToolTip(0, QFile::decodeName(bytes));
        node->setToolTip(1, QFile::decodeName(bytes));
        node->setForeground(1, FTree->palette().brush(QPalette::Disabled, QPalette::Text));
    }
    FTree->expandItem(FScanRoot);
    FTree->setCurrentItem(node);
    return node;
}

std::string TMailFileTree::ScanPath(const QTreeWidgetItem* Node)
{
    return Node ? Node->data(0, kScanRole).toByteArray().toStdString() : std::string();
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
