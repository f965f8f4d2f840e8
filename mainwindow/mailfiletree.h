#pragma once

#include <QIcon>
#include <string>
#include <vector>

class QString;
class QTreeWidget;
class QTreeWidgetItem;

namespace quillmend {

// The tree of mail files beside the list: the files "Auto Scan For Files" found under one root,
// the files the user opened under the other. A node shows the folder's name as Thunderbird
// shows it and its account beside it, and keeps the mail file's path byte for byte.
class TMailFileTree {
public:
    // Sets up Tree's columns and adds the two roots.
    explicit TMailFileTree(QTreeWidget* Tree);

    QTreeWidgetItem* AutoScanRoot() const { return FAutoScanRoot; }
    QTreeWidgetItem* AddedRoot() const { return FAddedRoot; }

    // The mail file a node stands for (empty for a root or none).
    static std::string NodePath(const QTreeWidgetItem* Node);
    // The node of the mail file at Path under either root, or null.
    QTreeWidgetItem* FindFile(const std::string& Path) const;
    // The mail files of both roots, in the tree's order.
    std::vector<std::string> MailFiles() const;
    // The mail file of the selected node, or empty.
    std::string SelectedFile() const;

    // Makes the node of the mail file at Path current, added under "Added Mail Files" when no
    // root has one yet, its root opened.
    void ShowOpened(const std::string& Path);
    // Takes away every node the last automatic scan found.
    void ClearAutoScanned();
    // Adds the mail files an automatic scan found, in that order, the root opened.
    void AddAutoScanned(const std::vector<std::string>& Paths);

    // Makes the node of the disk or image scanned at Source current, added under "Disk Scans"
    // (made on the first scan) when it has none yet. Its path is read with ScanPath, never as a
    // mail file's (NodePath, MailFiles): a disk is carved, not indexed.
    QTreeWidgetItem* AddScan(const std::string& Source);
    // The disk or image a scan's node stands for; empty for any other node.
    static std::string ScanPath(const QTreeWidgetItem* Node);

    QTreeWidgetItem* Current() const;
    void SetCurrent(QTreeWidgetItem* Node);

private:
    QTreeWidgetItem* AddRoot(const QString& Text);
    QTreeWidgetItem* AddFile(QTreeWidgetItem* Root, const std::string& Path);

    QTreeWidget* FTree;
    QIcon FFolderIcon;
    QIcon FFileIcon;
    QTreeWidgetItem* FAutoScanRoot;
    QTreeWidgetItem* FAddedRoot;
    QTreeWidgetItem* FScanRoot = nullptr; // "Disk Scans", made on the first scan
};

} // namespace quillmend
