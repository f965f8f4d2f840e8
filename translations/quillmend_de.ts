<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TBusyDialog</name>
    <message>
        <source>Please Wait.....</source>
        <translation>Bitte warten …</translation>
    </message>
    <message>
        <source>Please Wait ......</source>
        <translation>Bitte warten …</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>&amp;Keyword:</source>
        <translation>Stich&amp;wort:</translation>
    </message>
    <message>
        <source>words in the messages&apos; text</source>
        <translation>Wörter im Text der Nachrichten</translation>
    </message>
    <message>
        <source>&amp;Deleted only</source>
        <translation>Nur &amp;gelöschte</translation>
    </message>
    <message>
        <source>List only the messages whose status says deleted</source>
        <translation>Nur die Nachrichten anzeigen, die als gelöscht markiert sind</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation>Datei ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open a mail file</source>
        <translation>Eine Mail-Datei öffnen</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>Read the listed mail file again as it is now</source>
        <translation>Die angezeigte Mail-Datei in ihrem jetzigen Stand neu einlesen</translation>
    </message>
    <message>
        <source>&amp;Auto Scan For Files</source>
        <translation>Dateien &amp;automatisch suchen</translation>
    </message>
    <message>
        <source>Auto Scan For Files</source>
        <translation>Automatisch suchen</translation>
    </message>
    <message>
        <source>Find the mail files on this computer&apos;s fixed drives</source>
        <translation>Die Mail-Dateien auf den festen Laufwerken dieses Computers suchen</translation>
    </message>
    <message>
        <source>Check &amp;All Listed</source>
        <translation>&amp;Alle angezeigten auswählen</translation>
    </message>
    <message>
        <source>Quick Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Check every listed message</source>
        <translation>Jede angezeigte Nachricht auswählen</translation>
    </message>
    <message>
        <source>&amp;Uncheck All</source>
        <translation>Alle a&amp;bwählen</translation>
    </message>
    <message>
        <source>Quick Deselect All</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Uncheck every message</source>
        <translation>Die Auswahl aller Nachrichten aufheben</translation>
    </message>
    <message>
        <source>&amp;Export Selected...</source>
        <translation>Ausgewählte &amp;exportieren...</translation>
    </message>
    <message>
        <source>Export Selected</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Write the checked messages to a folder, one file each</source>
        <translation>Die ausgewählten Nachrichten in einen Ordner schreiben, jede als eigene Datei</translation>
    </message>
    <message>
        <source>Restore As &amp;Mail Folder...</source>
        <translation>Als &amp;Mail-Ordner wiederherstellen...</translation>
    </message>
    <message>
        <source>Restore As Mail Folder</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Write the checked messages into a new mail folder Thunderbird can open</source>
        <translation>Die ausgewählten Nachrichten in einen neuen Mail-Ordner schreiben, den Thunderbird öffnen kann</translation>
    </message>
    <message>
        <source>&amp;Scan Disk Or Image...</source>
        <translation>&amp;Datenträger oder Abbild durchsuchen...</translation>
    </message>
    <message>
        <source>Scan Disk Or Image</source>
        <translation>Datenträger durchsuchen</translation>
    </message>
    <message>
        <source>Look for messages on a disk or disk image, deleted ones included</source>
        <translation>Nachrichten auf einem Datenträger oder einem Abbild davon suchen, auch gelöschte</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Quillmend Help</source>
        <translation>&amp;Quillmend-Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Quillmend</source>
        <translation>Ü&amp;ber Quillmend</translation>
    </message>
    <message>
        <source>&amp;Only on disk</source>
        <translation>Nur auf Daten&amp;träger</translation>
    </message>
    <message>
        <source>Of a disk scan, list only the messages that no mail file in the tree holds</source>
        <translation>Bei einem durchsuchten Datenträger nur die Nachrichten anzeigen, die keine Mail-Datei im Baum enthält</translation>
    </message>
</context>
<context>
    <name>TProgressDialog</name>
    <message>
        <source>Please Wait Scanning File</source>
        <translation>Bitte warten – Datei wird eingelesen</translation>
    </message>
    <message>
        <source>Please Wait ......</source>
        <translation>Bitte warten …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>quillmend::PreviewText</name>
    <message numerus="yes">
        <source>[... the mail file has become shorter since it was listed: only %1 of the %2 bytes of this body are still there]</source>
        <translation>
            <numerusform>[... die Mail-Datei ist seit dem Einlesen kürzer geworden: von %2 Byte dieses Nachrichtentextes ist nur noch %1 vorhanden]</numerusform>
            <numerusform>[... die Mail-Datei ist seit dem Einlesen kürzer geworden: von %2 Bytes dieses Nachrichtentextes sind nur noch %1 vorhanden]</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>[... %1 more bytes not shown; the export writes the whole message]</source>
        <translation>
            <numerusform>[... %1 weiteres Byte nicht angezeigt; der Export schreibt die ganze Nachricht]</numerusform>
            <numerusform>[... %1 weitere Bytes nicht angezeigt; der Export schreibt die ganze Nachricht]</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmend::TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>quillmend::TAutoScanAction</name>
    <message>
        <source>Searching the fixed drives for mail files...</source>
        <translation>Die festen Laufwerke werden nach Mail-Dateien durchsucht …</translation>
    </message>
    <message>
        <source>Auto Scan For Files</source>
        <translation>Dateien automatisch suchen</translation>
    </message>
    <message>
        <source>Reading the Thunderbird profile %1</source>
        <translation>Thunderbird-Profil %1 wird gelesen</translation>
    </message>
    <message numerus="yes">
        <source>%Ln mail files found; looking in %1</source>
        <comment>%1: the folder being searched</comment>
        <translation>
            <numerusform>%Ln Mail-Datei gefunden; suche in %1</numerusform>
            <numerusform>%Ln Mail-Dateien gefunden; suche in %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmend::THelpWindow</name>
    <message>
        <source>Quillmend Help</source>
        <translation>Quillmend-Hilfe</translation>
    </message>
</context>
<context>
    <name>quillmend::TMailFileTree</name>
    <message>
        <source>All mail files</source>
        <translation>Alle Mail-Dateien</translation>
    </message>
    <message>
        <source>Every mail file found or opened</source>
        <translation>Jede gefundene oder geöffnete Mail-Datei</translation>
    </message>
    <message>
        <source>%1
Only the folder&apos;s subfolders are listed: its own mail file was not found.</source>
        <comment>%1: the folder</comment>
        <translation>%1
Nur die Unterordner dieses Ordners werden angezeigt: Seine eigene Mail-Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>This mail file is gone: it was moved, renamed or deleted since it was listed.</source>
        <translation>Diese Mail-Datei ist nicht mehr vorhanden: Sie wurde seit dem Einlesen verschoben, umbenannt oder gelöscht.</translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln deleted</source>
        <comment>%1: how many messages; %n: how many of them are deleted</comment>
        <translation>
            <numerusform>%1, %Ln gelöscht</numerusform>
            <numerusform>%1, %Ln gelöscht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln of them deleted</source>
        <comment>%1: &quot;1,234 messages&quot;</comment>
        <translation>
            <numerusform>%1, davon %Ln gelöscht</numerusform>
            <numerusform>%1, davon %Ln gelöscht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln messages</source>
        <translation>
            <numerusform>%Ln Nachricht</numerusform>
            <numerusform>%Ln Nachrichten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmend::TMailFilesAction</name>
    <message>
        <source>Reading Mail Files</source>
        <translation>Mail-Dateien werden gelesen</translation>
    </message>
    <message>
        <source>Reading mail files ......</source>
        <translation>Mail-Dateien werden gelesen …</translation>
    </message>
    <message>
        <source>%1: not read: %2</source>
        <translation>%1: nicht gelesen: %2</translation>
    </message>
    <message>
        <source>%1: read in part, the messages before the error are listed: %2</source>
        <translation>%1: teilweise gelesen, die Nachrichten vor dem Fehler werden angezeigt: %2</translation>
    </message>
    <message>
        <source>%1: no message listed: %2</source>
        <translation>%1: keine Nachricht angezeigt: %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln mail files</source>
        <translation>
            <numerusform>%Ln Mail-Datei</numerusform>
            <numerusform>%Ln Mail-Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after %1 of %2: %Ln messages listed; %3 could not be read whole</source>
        <comment>%2: &quot;3 mail files&quot;; %3: how many of the mail files</comment>
        <translation>
            <numerusform>Abgebrochen nach %1 von %2: %Ln Nachricht angezeigt; %3 der Dateien nicht vollständig lesbar</numerusform>
            <numerusform>Abgebrochen nach %1 von %2: %Ln Nachrichten angezeigt; %3 der Dateien nicht vollständig lesbar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after %1 of %2: %Ln messages listed</source>
        <comment>%2: &quot;3 mail files&quot;</comment>
        <translation>
            <numerusform>Abgebrochen nach %1 von %2: %Ln Nachricht angezeigt</numerusform>
            <numerusform>Abgebrochen nach %1 von %2: %Ln Nachrichten angezeigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln messages of %1 loaded in %2 s; %3 could not be read whole</source>
        <comment>%1: &quot;3 mail files&quot;; %3: how many of the mail files</comment>
        <translation>
            <numerusform>%Ln Nachricht aus %1 in %2 s geladen; %3 der Dateien nicht vollständig lesbar</numerusform>
            <numerusform>%Ln Nachrichten aus %1 in %2 s geladen; %3 der Dateien nicht vollständig lesbar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln messages of %1 loaded in %2 s</source>
        <comment>%1: &quot;3 mail files&quot;</comment>
        <translation>
            <numerusform>%Ln Nachricht aus %1 in %2 s geladen</numerusform>
            <numerusform>%Ln Nachrichten aus %1 in %2 s geladen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the %1 mail files could not be read whole; the messages of the others are listed.
%2</source>
        <comment>%1: how many mail files were listed; %2: one line for each file not read whole</comment>
        <translation>
            <numerusform>%Ln der %1 Mail-Dateien konnte nicht vollständig gelesen werden; die Nachrichten der übrigen werden angezeigt.
%2</numerusform>
            <numerusform>%Ln der %1 Mail-Dateien konnten nicht vollständig gelesen werden; die Nachrichten der übrigen werden angezeigt.
%2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmend::TMessageView</name>
    <message numerus="yes">
        <source>[... %1 more bytes not shown]</source>
        <translation>
            <numerusform>[... %1 weiteres Byte nicht angezeigt]</numerusform>
            <numerusform>[... %1 weitere Bytes nicht angezeigt]</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;b&gt;%1:&lt;/b&gt; %2&lt;br&gt;</source>
        <comment>a header field&apos;s name and its value</comment>
        <translation>&lt;b&gt;%1:&lt;/b&gt; %2&lt;br&gt;</translation>
    </message>
    <message numerus="yes">
        <source>[... %1 more bytes of the header block not shown]</source>
        <translation>
            <numerusform>[... %1 weiteres Byte des Kopfbereichs nicht angezeigt]</numerusform>
            <numerusform>[... %1 weitere Bytes des Kopfbereichs nicht angezeigt]</numerusform>
        </translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelltext</translation>
    </message>
    <message>
        <source>Remote content is not loaded.</source>
        <translation>Entfernte Inhalte werden nicht geladen.</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Anhang</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Save All Attachments...</source>
        <translation>Alle Anhänge speichern...</translation>
    </message>
    <message>
        <source>Save Attachment</source>
        <translation>Anhang speichern</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Cc</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>A file of that name exists already; the attachment was saved as &quot;%1&quot;.</source>
        <translation>Eine Datei dieses Namens gibt es schon; der Anhang wurde als „%1“ gespeichert.</translation>
    </message>
    <message>
        <source>Save All Attachments</source>
        <translation>Alle Anhänge speichern</translation>
    </message>
    <message>
        <source>Saving Attachments</source>
        <translation>Anhänge werden gespeichert</translation>
    </message>
</context>
<context>
    <name>quillmend::TOpenAction</name>
    <message>
        <source>Open MSF File</source>
        <translation>MSF-Datei öffnen</translation>
    </message>
    <message>
        <source>Thunderbird Mail File (*)</source>
        <comment>a file type; keep &quot;(*)&quot; as it stands</comment>
        <translation>Thunderbird-Mail-Datei (*)</translation>
    </message>
</context>
<context>
    <name>quillmend::TProgressDialog</name>
    <message>
        <source>Cancelling ......</source>
        <translation>Wird abgebrochen …</translation>
    </message>
</context>
<context>
    <name>quillmend::TWindowStatus</name>
    <message>
        <source>%1 listed / %2 in file / %3 checked / %4 deleted</source>
        <comment>the status bar&apos;s counts of messages</comment>
        <translation>%1 angezeigt / %2 in der Datei / %3 ausgewählt / %4 gelöscht</translation>
    </message>
    <message numerus="yes">
        <source>%1 listed / %2 in %Ln files / %3 checked / %4 deleted</source>
        <comment>the status bar&apos;s counts of messages</comment>
        <translation>
            <numerusform>%1 angezeigt / %2 in %Ln Datei / %3 ausgewählt / %4 gelöscht</numerusform>
            <numerusform>%1 angezeigt / %2 in %Ln Dateien / %3 ausgewählt / %4 gelöscht</numerusform>
        </translation>
    </message>
</context>
</TS>
