#pragma once

#include <QIcon>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

class QString;
class QTreeWidget;
class QTreeWidgetItem;

namespace quillmend {

// The tree of mail files beside the list, shaped as Thunderbird's folder pane: "All mail files"
// on top, under it one node per account (the folder that holds an account's top mail files:
// a profile's "Local Folders" or "imap.example.com", or any other folder that holds mail files),
// under each account its folders, a folder's subfolders (its "X.sbd" folder) below it. Folders
// sort by name within their parent, Inbox first, as Thunderbird lists them. A file node keeps
// its mail file's path byte for byte, shows its counts once indexed and is greyed once its file
// is gone; it stays until the user takes it away.
class TMailFileTree {
public:
    // Sets up Tree's column and adds "All mail files".
    explicit TMailFileTree(QTreeWidget* Tree);

    // The mail file a node stands for (empty for "All mail files", an account or a folder
    // node without a mail file of its own, or none).
    static std::string NodePath(const QTreeWidgetItem* Node);
    // A folder's name as Thunderbird shows it in the user's language: its special folders at an
    // account's top ("Inbox", "INBOX", "Sent", "Drafts", "Trash", "Templates", "Archives",
    // "Junk", "Unsent Messages") and "Local Folders" translated, any other name as it is on disk.
    static QString ShownFolderName(const QString& OnDisk);
    // The same for a folder path below an account ("Inbox/Work"): its first folder's name.
    static QString ShownFolderPath(const QString& OnDisk);
    // The node of the mail file at Path, or null.
    QTreeWidgetItem* FindFile(const std::string& Path) const;
    // The mail files of the tree that are not known to be gone, in the tree's order.
    std::vector<std::string> MailFiles() const;
    // The mail file of the selected node, or empty.
    std::string SelectedFile() const;
    // The mail files a node stands for, in the tree's order, gone ones left out: a file node's
    // own file (its subfolders are nodes of their own); every mail file below "All mail files",
    // an account or a folder node without a mail file of its own.
    std::vector<std::string> FilesOf(const QTreeWidgetItem* Node) const;
    // "All mail files", the top node.
    QTreeWidgetItem* AllFilesNode() const { return FAllFiles; }
    // The mail file at Path was indexed: its node shows how many messages it holds and how many
    // of them are deleted ("Inbox (1,234, 12 deleted)").
    void ShowCounts(const std::string& Path, size_t Messages, size_t Deleted);

    // Every mail file of the tree, gone ones too: what the tree remembers between runs.
    std::vector<std::string> RememberedFiles() const;
    // Makes the node of the mail file at Path current, added in its place when the tree has
    // none yet.
    void ShowOpened(const std::string& Path);
    // Adds the mail files at Paths that the tree does not hold yet, each in its place; the tree
    // is opened down to every file.
    void AddFiles(const std::vector<std::string>& Paths);
    // Looks whether each file node's mail file is still there, and greys the ones that are gone.
    void CheckFiles();
    // Looks whether the mail file at Path is still there, greys its node when it is not (and
    // ungreys it when it came back); true when it is there.
    bool CheckFile(const std::string& Path);
    // Whether the node's mail file was found gone.
    static bool Gone(const QTreeWidgetItem* Node);
    // Takes the mail files Node stands for out of the tree (the files themselves stay as they
    // are): a file node's own file (its subfolders stay, under a plain node of its name), every
    // file below any other node. Folders and accounts left without a mail file go too.
    void Remove(QTreeWidgetItem* Node);

    // Makes the node of the disk or image scanned at Source current, added under "Disk Scans"
    // (made on the first scan) when it has none yet. Its path is read with ScanPath, never as a
    // mail file's (NodePath, MailFiles): a disk is carved, not indexed.
    QTreeWidgetItem* AddScan(const std::string& Source);
    // The disk or image a scan's node stands for; empty for any other node.
    static std::string ScanPath(const QTreeWidgetItem* Node);

    QTreeWidgetItem* Current() const;
    void SetCurrent(QTreeWidgetItem* Node);

private:
    QTreeWidgetItem* AddFile(const std::string& Path);
    QTreeWidgetItem* AccountNode(const std::string& AccountFolder, bool InProfile);
    QTreeWidgetItem* ChildNamed(QTreeWidgetItem* Parent, const std::string& Element, const std::string& Path);
    void NameAccounts();
    void ShowFile(QTreeWidgetItem* Node);
    void SetGone(QTreeWidgetItem* Node, bool Gone);
    void Prune(QTreeWidgetItem* Node);

    QTreeWidget* FTree;
    QIcon FFolderIcon;
    QIcon FFileIcon;
    QTreeWidgetItem* FAllFiles;
    // Each file node by its mail file's path: the tree is asked for a file at every index.
    std::unordered_map<std::string, QTreeWidgetItem*> FFileNodes;
    QTreeWidgetItem* FScanRoot = nullptr; // "Disk Scans", made on the first scan
};

} // namespace quillmend
