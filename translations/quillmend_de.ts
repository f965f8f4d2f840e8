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
    <message>
        <source>Open &amp;Folder...</source>
        <translation>&amp;Ordner öffnen...</translation>
    </message>
    <message>
        <source>Open a folder stored one file per message (cur, new)</source>
        <translation>Einen Ordner öffnen, der jede Nachricht als eigene Datei speichert (cur, new)</translation>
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
    <name>quillmend::THelpWindow</name>
    <message>
        <source>Quillmend Help</source>
        <translation>Quillmend-Hilfe</translation>
    </message>
</context>
<context>
    <name>quillmend::TMainWindow</name>
    <message>
        <source>Open a folder stored one file per message (cur, new)</source>
        <translation>Einen Ordner öffnen, der jede Nachricht als eigene Datei speichert (cur, new)</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder stored one file per message: such a folder holds the folders cur and new. Open a mail file with Open File.</source>
        <translation>„%1“ ist kein Ordner, der jede Nachricht als eigene Datei speichert: Ein solcher Ordner enthält die Ordner cur und new. Öffnen Sie eine Mail-Datei mit „Datei öffnen“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no message files in cur or new.</source>
        <translation>„%1“ enthält in cur und new keine Nachrichtendateien.</translation>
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
    <name>quillmend::TProgressDialog</name>
    <message>
        <source>Cancelling ......</source>
        <translation>Wird abgebrochen …</translation>
    </message>
</context>
</TS>
