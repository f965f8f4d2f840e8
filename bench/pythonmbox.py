#!/usr/bin/env python3
# A peer of `quillmend list`: Python's mailbox.mbox over a mail file, printing for each message
# the four header values the list shows, encoded words decoded (email.header). Run as a process
# beside `quillmend list --format tsv` by bench/table.sh.
#   python3 bench/pythonmbox.py MAILFILE
import email.header
import mailbox
import sys


def decoded(value):
    if value is None:
        return ""
    try:
        return str(email.header.make_header(email.header.decode_header(str(value))))
    except (LookupError, UnicodeError, ValueError):
        return str(value)


out = sys.stdout
count = 0
for message in mailbox.mbox(sys.argv[1], create=False):
    out.write("%d\t%s\t%s\t%s\t%s\n" % (count, decoded(message["Date"]), decoded(message["From"]),
                                       decoded(message["To"]), decoded(message["Subject"])))
    count += 1
print("%d messages" % count, file=sys.stderr)
