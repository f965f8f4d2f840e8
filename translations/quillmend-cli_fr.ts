<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>quillmend-cli</name>
    <message>
        <source>With several mail files or --profile, the rows of all of them, in the order given (a profile&apos;s by account, then folder), with a last column, folder: the mail file&apos;s path below the profile&apos;s Mail or ImapMail folder, or the path as given; message numbers count on through the combined list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; see quillmend --help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; did you mean &apos;%2&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillmend %1 - gets e-mail back out of Thunderbird mail files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start the window with that mail file open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>what a command does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status: 0 all done, 1 some messages failed or a mail file could not be read fully (each named on stderr; of several mail files, the others are still done), 2 bad usage or the mail file cannot be opened. Mail files are only ever read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the existing folder to write the .eml files into</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes each selected message to FOLDER as RecoveredEmail&lt;number&gt;.eml, as the window&apos;s &quot;Export Selected&quot; does: never over another file (a taken name gets &quot; (2)&quot;), each file whole or not at all, all flushed to disk before the command ends. From several mail files (or --profile), &lt;number&gt; counts on through the combined list, as `list` numbers it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder to make the new mail file in, or the new mail file&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the selected messages into ONE new mail file that Thunderbird opens as a folder, their deleted flags cleared. Given a folder (such as a profile&apos;s &quot;Mail/Local Folders&quot;), the file is named after the mail file: &quot;Inbox (recovered)&quot;. It never replaces anything (&quot;Inbox (recovered) (2)&quot;), appears whole or not at all and is flushed to disk before the command ends. From several mail files (or --profile), the messages of all of them go into the one new file, named &quot;Recovered YYYY-MM-DD&quot; (today) in a folder given. Restart Thunderbird to see the new folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every mail file of the Thunderbird profile in PATH (below its Mail and ImapMail folders, with or without a .msf beside it) instead of MAILFILE; without PATH, the profile Thunderbird starts with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keyword is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the messages Thunderbird marks deleted (X-Mozilla-Status 0x0008 or X-Mozilla-Status2 0x00200000) but that are still in the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the messages numbered so, e.g. 3,7,12-20 (numbers as `list` shows them, from 0, counting on through the combined list of several mail files), in that order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists the messages of a mail file, deleted ones included, in file order: number, status (deleted or normal), date, from, to, subject, decoded as the window shows them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only messages whose body holds K, letters in any case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>look for K in the decoded text and decoded Subject, From and To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tsv (the default), csv (RFC 4180) or json (one object per line, with the raw header bytes in base64 and the message&apos;s offsets)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists the messages whose body holds KEYWORD, letters in any case, as `list --keyword KEYWORD` does: for finding a mail when the folder that held it is not known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>look for KEYWORD in the decoded text and decoded Subject, From and To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tsv (the default), csv or json, as for `list`</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Say where to write: --to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection (exactly one):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of those, only messages whose body holds K, letters in any case (as the window&apos;s filter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>look for K in the decoded text parts and the decoded Subject, From and To (as the window&apos;s &quot;Search decoded text&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finds the messages left on a disk image (as dd or ddrescue write it) or a partition or disk (/dev/sdb1): mail of folders compacted or deleted in Thunderbird often stays on the disk until something overwrites it. SOURCE is only read. Each message is listed once, in the order found, as `list` lists a mail file, with the byte offset where it was found, how many copies were found, whether it ends at a damaged block (its rest may be lost), whether other versions of it were found, and whether the mail file given still holds it. With --to, the selected messages are exported as `export` does instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a mail file whose messages count as &quot;in a mail file&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>export the selected messages to FOLDER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection, with --to (exactly one):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the mail files found in the folders and all folders below them (the fixed drives when no folder is given), one per line: each mail file beside its .msf summary file. A name holding a control character (a line break, an escape sequence) is printed quoted as $&apos;...&apos; with those bytes escaped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mail file given: name mail files or say --profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give mail files or --profile, not both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Say which messages: --deleted, --numbers LIST or --all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot; for &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the folders before &quot;--&quot; or all after it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than one source given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than one mail file given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option %1 is given twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option %1 needs a value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown format &quot;%1&quot;: say tsv, csv or json.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A selection goes with --to: say where to export the messages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No keyword given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No disk image or device given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give only one of --deleted, --numbers and --all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. See quillmend --help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No command given. See quillmend --help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;. See quillmend --help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a command nor an existing file. See quillmend --help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n bytes of %1 lie in no message (before the first separator line); they are listed as a fragment.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes of %1 lie in no message (before the first separator line).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>message %1 was not searched whole (too many parts or header lines); a match in the rest is not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>message %1 could not be searched: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Thunderbird profile found in %1 (.thunderbird, Snap, Flatpak): give its folder, --profile PATH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mail file found in the profile &quot;%1&quot; (below its Mail and ImapMail folders).</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>There is no message %1: the %2 mail files hold %n messages, numbered from 0.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Its messages were not searched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the list to the standard output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thunderbird is running with the profile &quot;%1&quot;: restart it to see the new folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No message is selected: nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Scanning %1%, %n messages found, %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>could not read %n bytes at offset %1 of &quot;%2&quot;: skipped.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot start the window &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
