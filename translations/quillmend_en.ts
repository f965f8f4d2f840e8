<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>quillmend::PreviewText</name>
    <message numerus="yes">
        <source>[... the mail file has become shorter since it was listed: only %1 of the %2 bytes of this body are still there]</source>
        <translation>
            <numerusform>[... the mail file has become shorter since it was listed: only %1 of the %2 byte of this body is still there]</numerusform>
            <numerusform>[... the mail file has become shorter since it was listed: only %1 of the %2 bytes of this body are still there]</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>[... %1 more bytes not shown; the export writes the whole message]</source>
        <translation>
            <numerusform>[... %1 more byte not shown; the export writes the whole message]</numerusform>
            <numerusform>[... %1 more bytes not shown; the export writes the whole message]</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmend::TAutoScanAction</name>
    <message numerus="yes">
        <source>%Ln mail files found; looking in %1</source>
        <comment>%1: the folder being searched</comment>
        <translation>
            <numerusform>%Ln mail file found; looking in %1</numerusform>
            <numerusform>%Ln mail files found; looking in %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmend::TDiskScanAction</name>
    <message numerus="yes">
        <source>Scan cancelled of &quot;%1&quot;: %Ln messages found, %2 only on disk, %3 end at a damaged block (%4 s)</source>
        <translation>
            <numerusform>Scan cancelled of &quot;%1&quot;: %Ln message found, %2 only on disk, %3 end at a damaged block (%4 s)</numerusform>
            <numerusform>Scan cancelled of &quot;%1&quot;: %Ln messages found, %2 only on disk, %3 end at a damaged block (%4 s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scanned &quot;%1&quot;: %Ln messages found, %2 only on disk, %3 end at a damaged block (%4 s)</source>
        <translation>
            <numerusform>Scanned &quot;%1&quot;: %Ln message found, %2 only on disk, %3 end at a damaged block (%4 s)</numerusform>
            <numerusform>Scanned &quot;%1&quot;: %Ln messages found, %2 only on disk, %3 end at a damaged block (%4 s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scan cancelled of &quot;%1&quot;: %Ln messages found, %2 only on disk, %3 end at a damaged block, %4 unreadable blocks skipped (%5 s)</source>
        <translation>
            <numerusform>Scan cancelled of &quot;%1&quot;: %Ln message found, %2 only on disk, %3 end at a damaged block, %4 unreadable blocks skipped (%5 s)</numerusform>
            <numerusform>Scan cancelled of &quot;%1&quot;: %Ln messages found, %2 only on disk, %3 end at a damaged block, %4 unreadable blocks skipped (%5 s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scanned &quot;%1&quot;: %Ln messages found, %2 only on disk, %3 end at a damaged block, %4 unreadable blocks skipped (%5 s)</source>
        <translation>
            <numerusform>Scanned &quot;%1&quot;: %Ln message found, %2 only on disk, %3 end at a damaged block, %4 unreadable blocks skipped (%5 s)</numerusform>
            <numerusform>Scanned &quot;%1&quot;: %Ln messages found, %2 only on disk, %3 end at a damaged block, %4 unreadable blocks skipped (%5 s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the listed mail files could not be read, so the messages they hold are not known: a message found on the disk that is also in one of them is shown as &quot;only on disk&quot;.
%1</source>
        <comment>%1: one line for each mail file not read</comment>
        <translation>
            <numerusform>%Ln of the listed mail files could not be read, so the messages it holds are not known: a message found on the disk that is also in it is shown as &quot;only on disk&quot;.
%1</numerusform>
            <numerusform>%Ln of the listed mail files could not be read, so the messages they hold are not known: a message found on the disk that is also in one of them is shown as &quot;only on disk&quot;.
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln copies</source>
        <translation>
            <numerusform>%Ln copy</numerusform>
            <numerusform>%Ln copies</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmend::TFilterAction</name>
    <message numerus="yes">
        <source>Decoded search cancelled after %1 of %Ln messages: the matches found so far are listed</source>
        <translation>
            <numerusform>Decoded search cancelled after %1 of %Ln message: the matches found so far are listed</numerusform>
            <numerusform>Decoded search cancelled after %1 of %Ln messages: the matches found so far are listed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln messages could not be searched whole (too many parts or header lines): a match there may be missed</source>
        <translation>
            <numerusform>%Ln message could not be searched whole (too many parts or header lines): a match there may be missed</numerusform>
            <numerusform>%Ln messages could not be searched whole (too many parts or header lines): a match there may be missed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln messages could not be read to search them: %1</source>
        <comment>%1: why the first could not be read</comment>
        <translation>
            <numerusform>%Ln message could not be read to search it: %1</numerusform>
            <numerusform>%Ln messages could not be read to search them: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmend::TFoundEmailsModel</name>
    <message numerus="yes">
        <source>%Ln copies found; other versions of it are listed too</source>
        <translation>
            <numerusform>%Ln copy found; other versions of it are listed too</numerusform>
            <numerusform>%Ln copies found; other versions of it are listed too</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln copies found</source>
        <translation>
            <numerusform>%Ln copy found</numerusform>
            <numerusform>%Ln copies found</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmend::TMailFileTree</name>
    <message numerus="yes">
        <source>%1, %Ln deleted</source>
        <comment>%1: how many messages; %n: how many of them are deleted</comment>
        <translation>
            <numerusform>%1, %Ln deleted</numerusform>
            <numerusform>%1, %Ln deleted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln of them deleted</source>
        <comment>%1: &quot;1,234 messages&quot;</comment>
        <translation>
            <numerusform>%1, %Ln of them deleted</numerusform>
            <numerusform>%1, %Ln of them deleted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln messages</source>
        <translation>
            <numerusform>%Ln message</numerusform>
            <numerusform>%Ln messages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmend::TMailFilesAction</name>
    <message numerus="yes">
        <source>%Ln mail files</source>
        <translation>
            <numerusform>%Ln mail file</numerusform>
            <numerusform>%Ln mail files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after %1 of %2: %Ln messages listed; %3 could not be read whole</source>
        <comment>%2: &quot;3 mail files&quot;; %3: how many of the mail files</comment>
        <translation>
            <numerusform>Cancelled after %1 of %2: %Ln message listed; %3 could not be read whole</numerusform>
            <numerusform>Cancelled after %1 of %2: %Ln messages listed; %3 could not be read whole</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after %1 of %2: %Ln messages listed</source>
        <comment>%2: &quot;3 mail files&quot;</comment>
        <translation>
            <numerusform>Cancelled after %1 of %2: %Ln message listed</numerusform>
            <numerusform>Cancelled after %1 of %2: %Ln messages listed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln messages of %1 loaded in %2 s; %3 could not be read whole</source>
        <comment>%1: &quot;3 mail files&quot;; %3: how many of the mail files</comment>
        <translation>
            <numerusform>%Ln message of %1 loaded in %2 s; %3 could not be read whole</numerusform>
            <numerusform>%Ln messages of %1 loaded in %2 s; %3 could not be read whole</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln messages of %1 loaded in %2 s</source>
        <comment>%1: &quot;3 mail files&quot;</comment>
        <translation>
            <numerusform>%Ln message of %1 loaded in %2 s</numerusform>
            <numerusform>%Ln messages of %1 loaded in %2 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the %1 mail files could not be read whole; the messages of the others are listed.
%2</source>
        <comment>%1: how many mail files were listed; %2: one line for each file not read whole</comment>
        <translation>
            <numerusform>%Ln of the %1 mail files could not be read whole; the messages of the others are listed.
%2</numerusform>
            <numerusform>%Ln of the %1 mail files could not be read whole; the messages of the others are listed.
%2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmend::TMainWindow</name>
    <message numerus="yes">
        <source>Loaded in %1 s; %2 bytes of the file lie in no message</source>
        <translation>
            <numerusform>Loaded in %1 s; %2 byte of the file lies in no message</numerusform>
            <numerusform>Loaded in %1 s; %2 bytes of the file lie in no message</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes of the file lie in no message</source>
        <translation>
            <numerusform>%1 byte of the file lies in no message</numerusform>
            <numerusform>%1 bytes of the file lie in no message</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the %Ln selected messages</source>
        <translation>
            <numerusform>the %Ln selected message</numerusform>
            <numerusform>the %Ln selected messages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No message is checked. Export the %Ln selected messages?</source>
        <translation>
            <numerusform>No message is checked. Export the %Ln selected message?</numerusform>
            <numerusform>No message is checked. Export the %Ln selected messages?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>all %Ln listed messages</source>
        <translation>
            <numerusform>the %Ln listed message</numerusform>
            <numerusform>all %Ln listed messages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Keyword &quot;%1&quot;: %Ln matches</source>
        <translation>
            <numerusform>Keyword &quot;%1&quot;: %Ln match</numerusform>
            <numerusform>Keyword &quot;%1&quot;: %Ln matches</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmend::TMessageView</name>
    <message numerus="yes">
        <source>[... %1 more bytes not shown]</source>
        <translation>
            <numerusform>[... %1 more byte not shown]</numerusform>
            <numerusform>[... %1 more bytes not shown]</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>[... %1 more bytes of the header block not shown]</source>
        <translation>
            <numerusform>[... %1 more byte of the header block not shown]</numerusform>
            <numerusform>[... %1 more bytes of the header block not shown]</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmend::TRestoreAction</name>
    <message numerus="yes">
        <source>No message is checked. Restore all %Ln listed messages?</source>
        <translation>
            <numerusform>No message is checked. Restore the %Ln listed message?</numerusform>
            <numerusform>No message is checked. Restore all %Ln listed messages?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmend::TWindowStatus</name>
    <message numerus="yes">
        <source>%1 listed / %2 in %Ln files / %3 checked / %4 deleted</source>
        <comment>the status bar&apos;s counts of messages</comment>
        <translation>
            <numerusform>%1 listed / %2 in %Ln file / %3 checked / %4 deleted</numerusform>
            <numerusform>%1 listed / %2 in %Ln files / %3 checked / %4 deleted</numerusform>
        </translation>
    </message>
</context>
</TS>
