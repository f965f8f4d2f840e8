#pragma once

namespace quillmend {

// The message list's sort state: the column clicked last and the direction of the next sort.
// The main window keeps one for the life of the program; it is not reset when another mail
// file is listed.
struct TSortState {
    int Column = 0; // 0 "Item Num", 1 "Date", 2 "From", 3 "To", 4 "Subject"
    bool Ascending = false; // so that a first click on "Item Num" sorts ascending

    // A click on a column's header: the same column again turns the direction, another column
    // keeps it.
    void Click(int column)
    {
        if (column == Column)
            Ascending = !Ascending;
        else
            Column = column;
    }
};

} // namespace quillmend
