#include "mainwindow/mailfiletree.h"

#include "platform/fileio.h"

#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QLocale>
#include <QTreeWidget>
#include <map>

namespace quillmend {

namespace {

// The node's mail file, byte for byte (the text shown is only its decoded form).
constexpr int kPathRole = Qt::UserRole;
// The folder's or account's name as shown, without its counts.
constexpr int kNameRole = Qt::UserRole + 1;
// What a node is found by among its siblings: an account's folder path, a folder's name as it
// stands on disk (bytes).
constexpr int kKeyRole = Qt::UserRole + 2;
// The counts of the last index of the node's mail file ("1,234, 12 deleted"), or empty.
constexpr int kCountsRole = Qt::UserRole + 3;
constexpr int kGoneRole = Qt::UserRole + 4;
// An account node that lies in a Thunderbird profile (its folder is below Mail or ImapMail).
constexpr int kInProfileRole = Qt::UserRole + 5;
constexpr int kKindRole = Qt::UserRole + 6;
// The counts in words, for the tooltip ("1,234 messages, 12 of them deleted").
constexpr int kCountsTipRole = Qt::UserRole + 7;
// A scan's node: the disk or image scanned, byte for byte.
constexpr int kScanRole = Qt::UserRole + 16;

enum TKind { kAllFiles, kAccount, kFolder };

constexpr std::string_view kSubfolders = ".sbd";

QByteArray Bytes(const std::string& Text)
{
    return QByteArray(Text.data(), static_cast<qsizetype>(Text.size()));
}

QString Decoded(const std::string& Text)
{
    return QFile::decodeName(Bytes(Text));
}

// Where a mail file stands in Thunderbird's folder tree, from its path alone (a file that is
// gone has its place too): its account folder, the folder above the ".sbd" subfolder folders of
// its parents, and the folders down to it ("Local Folders/Inbox.sbd/Work": the account
// "Local Folders", the folders "Inbox" and "Work").
struct TPlace {
    std::string AccountFolder;
    std::vector<std::string> Folders; // as on disk, the mail file's own name last
    bool InProfile = false;
};

std::string FileName(const std::string& Path)
{
    const size_t slash = Path.rfind('/');
    return slash == std::string::npos ? Path : Path.substr(slash + 1);
}

std::string ParentOf(const std::string& Path)
{
    const size_t slash = Path.rfind('/');
    if (slash == std::string::npos)
        return {};
    return slash == 0 ? std::string("/") : Path.substr(0, slash);
}

TPlace PlaceOf(const std::string& Path)
{
    TPlace place;
    place.Folders.push_back(FileName(Path));
    std::string folder = ParentOf(Path);
    for (std::string name = FileName(folder);
         name.size() > kSubfolders.size() && name.ends_with(kSubfolders) && folder != "/" && !ParentOf(folder).empty();
         name = FileName(folder)) {
        place.Folders.insert(place.Folders.begin(), name.substr(0, name.size() - kSubfolders.size()));
        folder = ParentOf(folder);
    }
    place.AccountFolder = folder;
    const std::string root = FileName(ParentOf(folder));
    place.InProfile = root == "Mail" || root == "ImapMail";
    return place;
}

// Thunderbird lists the Inbox first, then the folders by name, case ignored.
bool ComesBefore(const QString& A, const QString& B)
{
    const bool inboxA = A.compare(u"Inbox", Qt::CaseInsensitive) == 0;
    const bool inboxB = B.compare(u"Inbox", Qt::CaseInsensitive) == 0;
    if (inboxA != inboxB)
        return inboxA;
    if (const int order = A.compare(B, Qt::CaseInsensitive); order != 0)
        return order < 0;
    return A < B;
}

// Accounts of a profile first, then other folders that hold mail files; each by name.
bool AccountComesBefore(const QTreeWidgetItem* A, const QTreeWidgetItem* B)
{
    const bool profileA = A->data(0, kInProfileRole).toBool();
    const bool profileB = B->data(0, kInProfileRole).toBool();
    if (profileA != profileB)
        return profileA;
    const QString nameA = A->data(0, kNameRole).toString();
    const QString nameB = B->data(0, kNameRole).toString();
    if (const int order = nameA.compare(nameB, Qt::CaseInsensitive); order != 0)
        return order < 0;
    return A->data(0, kKeyRole).toByteArray() < B->data(0, kKeyRole).toByteArray();
}

void InsertSorted(
    QTreeWidgetItem* Parent, QTreeWidgetItem* Child, bool (*Before)(const QTreeWidgetItem*, const QTreeWidgetItem*))
{
    int at = 0;
    while (at < Parent->childCount() && !Before(Child, Parent->child(at)))
        ++at;
    Parent->insertChild(at, Child);
}

bool FolderComesBefore(const QTreeWidgetItem* A, const QTreeWidgetItem* B)
{
    return ComesBefore(A->data(0, kNameRole).toString(), B->data(0, kNameRole).toString());
}

void CollectFiles(const QTreeWidgetItem* Node, std::vector<std::string>& Paths, bool WithGone)
{
    if (std::string path = TMailFileTree::NodePath(Node); !path.empty() && (WithGone || !TMailFileTree::Gone(Node)))
        Paths.push_back(std::move(path));
    for (int i = 0; i < Node->childCount(); ++i)
        CollectFiles(Node->child(i), Paths, WithGone);
}

} // namespace

TMailFileTree::TMailFileTree(QTreeWidget* Tree)
    : FTree(Tree)
    , FFolderIcon(QStringLiteral(":/icons/il4.svg"))
    , FFileIcon(QStringLiteral(":/icons/il3.svg"))
{
    // One column, as wide as its deepest name needs: a narrow tree scrolls sideways rather than
    // cut a folder's name (the tooltip has the whole path and the counts).
    FTree->setColumnCount(1);
    // Folders nest four and five deep (account, Inbox, Work, 2024): a small step keeps their
    // names in view.
    FTree->setIndentation(14);
    QHeaderView* header = FTree->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    FAllFiles = new QTreeWidgetItem(
        FTree, QStringList { QCoreApplication::translate("quillmend::TMailFileTree", "All mail files") });
    FAllFiles->setData(0, kKindRole, kAllFiles);
    FAllFiles->setData(0, kNameRole, FAllFiles->text(0));
    FAllFiles->setIcon(0, FFolderIcon);
    FAllFiles->setToolTip(
        0, QCoreApplication::translate("quillmend::TMailFileTree", "Every mail file found or opened"));
}

QString TMailFileTree::ShownFolderName(const QString& OnDisk)
{
    // Thunderbird names these folders on disk in English and shows them in the user's language.
    static const char* const kSpecial[] = {
        QT_TRANSLATE_NOOP("quillmend::TMailFileTree", "Inbox"),
        QT_TRANSLATE_NOOP("quillmend::TMailFileTree", "Sent"),
        QT_TRANSLATE_NOOP("quillmend::TMailFileTree", "Drafts"),
        QT_TRANSLATE_NOOP("quillmend::TMailFileTree", "Trash"),
        QT_TRANSLATE_NOOP("quillmend::TMailFileTree", "Templates"),
        QT_TRANSLATE_NOOP("quillmend::TMailFileTree", "Archives"),
        QT_TRANSLATE_NOOP("quillmend::TMailFileTree", "Junk"),
        QT_TRANSLATE_NOOP("quillmend::TMailFileTree", "Unsent Messages"),
        QT_TRANSLATE_NOOP("quillmend::TMailFileTree", "Local Folders"),
    };
    for (const char* special : kSpecial)
        if (OnDisk == QLatin1String(special))
            return QCoreApplication::translate("quillmend::TMailFileTree", special);
    // An IMAP server's inbox is "INBOX" on disk: in another language it is the Inbox too; in
    // English it keeps its own spelling, which tells it from a local Inbox.
    const QString inbox = QCoreApplication::translate("quillmend::TMailFileTree", "Inbox");
    if (OnDisk == QLatin1String("INBOX") && inbox != QLatin1String("Inbox"))
        return inbox;
    return OnDisk;
}

QString TMailFileTree::ShownFolderPath(const QString& OnDisk)
{
    const qsizetype slash = OnDisk.indexOf(QLatin1Char('/'));
    return slash < 0 ? ShownFolderName(OnDisk) : ShownFolderName(OnDisk.left(slash)) + OnDisk.mid(slash);
}

std::string TMailFileTree::NodePath(const QTreeWidgetItem* Node)
{
    if (!Node || Node->data(0, kKindRole).toInt() != kFolder)
        return {};
    return Node->data(0, kPathRole).toByteArray().toStdString();
}

bool TMailFileTree::Gone(const QTreeWidgetItem* Node)
{
    return Node && Node->data(0, kGoneRole).toBool();
}

QTreeWidgetItem* TMailFileTree::FindFile(const std::string& Path) const
{
    const auto found = FFileNodes.find(Path);
    return found == FFileNodes.end() ? nullptr : found->second;
}

std::vector<std::string> TMailFileTree::MailFiles() const
{
    return FilesOf(FAllFiles);
}

std::vector<std::string> TMailFileTree::RememberedFiles() const
{
    std::vector<std::string> paths;
    CollectFiles(FAllFiles, paths, true);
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
    std::vector<std::string> paths;
    // A file node stands for its own mail file; its subfolders are files of their own.
    if (std::string path = NodePath(Node); !path.empty()) {
        if (!Gone(Node))
            paths.push_back(std::move(path));
    } else if (Node) {
        CollectFiles(Node, paths, false);
    }
    return paths;
}

QTreeWidgetItem* TMailFileTree::AccountNode(const std::string& AccountFolder, bool InProfile)
{
    const QByteArray key = Bytes(AccountFolder);
    for (int i = 0; i < FAllFiles->childCount(); ++i)
        if (FAllFiles->child(i)->data(0, kKeyRole).toByteArray() == key)
            return FAllFiles->child(i);
    auto* node = new QTreeWidgetItem;
    const std::string name = FileName(AccountFolder);
    node->setData(0, kKindRole, kAccount);
    node->setData(0, kKeyRole, key);
    node->setData(0, kInProfileRole, InProfile);
    node->setData(0, kNameRole, Decoded(name.empty() ? AccountFolder : name));
    node->setIcon(0, FFolderIcon);
    node->setToolTip(0, Decoded(AccountFolder));
    InsertSorted(FAllFiles, node, AccountComesBefore);
    NameAccounts();
    return node;
}

void TMailFileTree::NameAccounts()
{
    // Two accounts of one name ("Local Folders" of two profiles, two folders called "Mail") are
    // told apart by what holds them: the profile's folder, or the folder above.
    std::map<QString, int> named;
    for (int i = 0; i < FAllFiles->childCount(); ++i)
        ++named[FAllFiles->child(i)->data(0, kNameRole).toString()];
    for (int i = 0; i < FAllFiles->childCount(); ++i) {
        QTreeWidgetItem* account = FAllFiles->child(i);
        const QString name = account->data(0, kNameRole).toString();
        QString text = ShownFolderName(name);
        if (named[name] > 1) {
            const std::string folder = account->data(0, kKeyRole).toByteArray().toStdString();
            const std::string holder
                = account->data(0, kInProfileRole).toBool() ? ParentOf(ParentOf(folder)) : ParentOf(folder);
            text += QStringLiteral(" (%1)").arg(Decoded(FileName(holder).empty() ? holder : FileName(holder)));
        }
        account->setText(0, text);
    }
}

QTreeWidgetItem* TMailFileTree::ChildNamed(QTreeWidgetItem* Parent, const std::string& Element, const std::string& Path)
{
    const QByteArray key = Bytes(Element);
    for (int i = 0; i < Parent->childCount(); ++i)
        if (Parent->child(i)->data(0, kKeyRole).toByteArray() == key)
            return Parent->child(i);
    // A folder whose mail file is not (yet) in the tree: a plain node that holds its subfolders.
    auto* node = new QTreeWidgetItem;
    node->setData(0, kKindRole, kFolder);
    node->setData(0, kKeyRole, key);
    node->setData(0, kNameRole, Decoded(Element));
    node->setText(
        0, Parent->data(0, kKindRole).toInt() == kAccount ? ShownFolderName(Decoded(Element)) : Decoded(Element));
    node->setIcon(0, FFolderIcon);
    node->setToolTip(0,
        QCoreApplication::translate("quillmend::TMailFileTree",
            "%1\nOnly the folder's subfolders are listed: its own mail file was not found.", "%1: the folder")
            .arg(Decoded(Path + std::string(kSubfolders))));
    InsertSorted(Parent, node, FolderComesBefore);
    return node;
}

QTreeWidgetItem* TMailFileTree::AddFile(const std::string& Path)
{
    if (QTreeWidgetItem* node = FindFile(Path))
        return node;
    const TPlace place = PlaceOf(Path);
    QTreeWidgetItem* node = AccountNode(place.AccountFolder, place.InProfile);
    std::string below = place.AccountFolder;
    for (size_t i = 0; i < place.Folders.size(); ++i) {
        below += (i == 0 ? "/" : std::string(kSubfolders) + "/") + place.Folders[i];
        node = ChildNamed(node, place.Folders[i], below);
    }
    // The mail file's own node: a plain folder node it had become for its subfolders takes it.
    node->setData(0, kPathRole, Bytes(Path));
    FFileNodes.emplace(Path, node);
    node->setIcon(0, FFileIcon);
    ShowFile(node);
    return node;
}

void TMailFileTree::ShowFile(QTreeWidgetItem* Node)
{
    const QString name = Node->parent() && Node->parent()->data(0, kKindRole).toInt() == kAccount
        ? ShownFolderName(Node->data(0, kNameRole).toString())
        : Node->data(0, kNameRole).toString();
    const QString counts = Node->data(0, kCountsRole).toString();
    const bool gone = Gone(Node);
    Node->setText(0, counts.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, counts));
    QString tip = QFile::decodeName(Node->data(0, kPathRole).toByteArray());
    if (const QString said = Node->data(0, kCountsTipRole).toString(); !said.isEmpty())
        tip += QLatin1Char('\n') + said;
    if (gone)
        tip += u'\n'
            + QCoreApplication::translate("quillmend::TMailFileTree",
                "This mail file is gone: it was moved, renamed or deleted since it was listed.");
    Node->setToolTip(0, tip);
    Node->setData(0, Qt::ForegroundRole,
        gone ? QVariant(FTree->palette().brush(QPalette::Disabled, QPalette::Text)) : QVariant());
}

void TMailFileTree::ShowCounts(const std::string& Path, size_t Messages, size_t Deleted)
{
    QTreeWidgetItem* node = FindFile(Path);
    if (!node)
        return;
    const QLocale locale;
    const QString messages = locale.toString(static_cast<qulonglong>(Messages));
    const int messageCount = static_cast<int>(Messages);
    const int deletedCount = static_cast<int>(Deleted);
    // In the node's text: "1,234" or "1,234, 12 deleted".
    node->setData(0, kCountsRole,
        Deleted > 0 ? QCoreApplication::translate("quillmend::TMailFileTree", "%1, %Ln deleted",
            "%1: how many messages; %n: how many of them are deleted", deletedCount)
                          .arg(messages)
                    : messages);
    node->setData(0, kCountsTipRole,
        QCoreApplication::translate(
            "quillmend::TMailFileTree", "%1, %Ln of them deleted", "%1: \"1,234 messages\"", deletedCount)
            .arg(QCoreApplication::translate("quillmend::TMailFileTree", "%Ln messages", nullptr, messageCount)));
    // Indexed just now: it is there.
    node->setData(0, kGoneRole, false);
    ShowFile(node);
}

void TMailFileTree::SetGone(QTreeWidgetItem* Node, bool Gone)
{
    if (Node->data(0, kGoneRole).toBool() == Gone)
        return;
    Node->setData(0, kGoneRole, Gone);
    ShowFile(Node);
}

bool TMailFileTree::CheckFile(const std::string& Path)
{
    const bool there = PathExists(Path);
    if (QTreeWidgetItem* node = FindFile(Path))
        SetGone(node, !there);
    return there;
}

void TMailFileTree::CheckFiles()
{
    for (const std::string& path : RememberedFiles())
        CheckFile(path);
}

void TMailFileTree::Prune(QTreeWidgetItem* Node)
{
    // Up from Node, every node that holds no mail file any more, "All mail files" excepted.
    while (Node && Node != FAllFiles && Node->childCount() == 0 && NodePath(Node).empty()) {
        QTreeWidgetItem* parent = Node->parent();
        delete Node;
        Node = parent;
    }
    NameAccounts();
}

void TMailFileTree::Remove(QTreeWidgetItem* Node)
{
    if (!Node)
        return;
    if (Node == FAllFiles) {
        qDeleteAll(FAllFiles->takeChildren());
        FFileNodes.clear();
        return;
    }
    // A scan's node, or "Disk Scans" itself: the root goes with its last scan.
    if (FScanRoot && (Node == FScanRoot || Node->parent() == FScanRoot)) {
        if (Node != FScanRoot)
            delete Node;
        if (Node == FScanRoot || FScanRoot->childCount() == 0) {
            delete FScanRoot;
            FScanRoot = nullptr;
        }
        return;
    }
    QTreeWidgetItem* parent = Node->parent();
    if (!NodePath(Node).empty() && Node->childCount() > 0) {
        // Its subfolders stay, under a plain node as if its mail file had never been found.
        const std::string path = NodePath(Node);
        FFileNodes.erase(path);
        for (const int role : { kPathRole, kCountsRole, kCountsTipRole, kGoneRole })
            Node->setData(0, role, QVariant());
        Node->setData(0, Qt::ForegroundRole, QVariant());
        Node->setIcon(0, FFolderIcon);
        Node->setText(0, Node->data(0, kNameRole).toString());
        Node->setToolTip(0,
            QCoreApplication::translate("quillmend::TMailFileTree",
                "%1\nOnly the folder's subfolders are listed: its own mail file was not found.", "%1: the folder")
                .arg(Decoded(path + std::string(kSubfolders))));
        return;
    }
    std::vector<std::string> paths;
    CollectFiles(Node, paths, true);
    for (const std::string& path : paths)
        FFileNodes.erase(path);
    delete Node;
    Prune(parent);
}

void TMailFileTree::ShowOpened(const std::string& Path)
{
    // Never a second node for a file.
    QTreeWidgetItem* node = AddFile(Path);
    SetGone(node, false);
    for (QTreeWidgetItem* above = node->parent(); above; above = above->parent())
        FTree->expandItem(above);
    FTree->setFocus();
    FTree->setCurrentItem(node);
}

void TMailFileTree::AddFiles(const std::vector<std::string>& Paths)
{
    for (const std::string& path : Paths)
        AddFile(path);
    if (FAllFiles->childCount() > 0)
        FTree->expandRecursively(FTree->indexFromItem(FAllFiles));
}

QTreeWidgetItem* TMailFileTree::AddScan(const std::string& Source)
{
    if (!FScanRoot) {
        FScanRoot = new QTreeWidgetItem(
            FTree, QStringList { QCoreApplication::translate("quillmend::TMailFileTree", "Disk Scans") });
        FScanRoot->setIcon(0, FFolderIcon);
        FScanRoot->setToolTip(0,
            QCoreApplication::translate(
                "quillmend::TMailFileTree", "The disks and images scanned since Quillmend started"));
    }
    const QByteArray bytes = Bytes(Source);
    QTreeWidgetItem* node = nullptr;
    for (int i = 0; i < FScanRoot->childCount() && !node; ++i)
        if (FScanRoot->child(i)->data(0, kScanRole).toByteArray() == bytes)
            node = FScanRoot->child(i);
    if (!node) {
        node = new QTreeWidgetItem(FScanRoot, QStringList { Decoded(FileName(Source)) });
        node->setData(0, kScanRole, bytes);
        node->setIcon(0, FFileIcon);
        node->setToolTip(0, Decoded(Source));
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
