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
        <translation>Wörter im Nachrichtentext</translation>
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
        <source>O&amp;nly on disk</source>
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
    <name>quillmend::ShowBatchReport</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>quillmend::ShowResultBox</name>
    <message>
        <source>Open &amp;Folder</source>
        <translation>&amp;Ordner öffnen</translation>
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
    <name>quillmend::TDiskScanAction</name>
    <message>
        <source>A disk image file...</source>
        <translation>Eine Abbilddatei...</translation>
    </message>
    <message>
        <source>Scan Disk Or Image</source>
        <translation>Datenträger oder Abbild durchsuchen</translation>
    </message>
    <message>
        <source>Disk or partition to look for mail on:</source>
        <translation>Datenträger oder Partition, auf dem nach E-Mails gesucht wird:</translation>
    </message>
    <message>
        <source>Disk Image Or Device (*)</source>
        <comment>a file type; keep &quot;(*)&quot; as it stands</comment>
        <translation>Datenträgerabbild oder Gerät (*)</translation>
    </message>
    <message>
        <source>%1: %2 partition</source>
        <comment>%2: its size</comment>
        <translation>%1: Partition mit %2</translation>
    </message>
    <message>
        <source>%1: %2 partition &quot;%3&quot;</source>
        <comment>%2: its size; %3: its label</comment>
        <translation>%1: Partition mit %2 „%3“</translation>
    </message>
    <message>
        <source>%1: %2 removable disk</source>
        <comment>%2: its size</comment>
        <translation>%1: Wechseldatenträger mit %2</translation>
    </message>
    <message>
        <source>%1: %2 removable disk, %3</source>
        <comment>%2: its size; %3: its model</comment>
        <translation>%1: Wechseldatenträger mit %2, %3</translation>
    </message>
    <message>
        <source>%1: %2 disk</source>
        <comment>%2: its size</comment>
        <translation>%1: Datenträger mit %2</translation>
    </message>
    <message>
        <source>%1: %2 disk, %3</source>
        <comment>%2: its size; %3: its model</comment>
        <translation>%1: Datenträger mit %2, %3</translation>
    </message>
    <message>
        <source>Scanning Disk Or Image</source>
        <translation>Datenträger oder Abbild wird durchsucht</translation>
    </message>
    <message>
        <source>Looking for mail ......</source>
        <translation>Suche nach E-Mails …</translation>
    </message>
    <message numerus="yes">
        <source>Scan cancelled of &quot;%1&quot;: %Ln messages found, %2 only on disk, %3 end at a damaged block (%4 s)</source>
        <translation>
            <numerusform>Suche in „%1“ abgebrochen: %Ln Nachricht gefunden, %2 nur auf dem Datenträger, %3 mit beschädigtem Ende (%4 s)</numerusform>
            <numerusform>Suche in „%1“ abgebrochen: %Ln Nachrichten gefunden, %2 nur auf dem Datenträger, %3 mit beschädigtem Ende (%4 s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scanned &quot;%1&quot;: %Ln messages found, %2 only on disk, %3 end at a damaged block (%4 s)</source>
        <translation>
            <numerusform>„%1“ durchsucht: %Ln Nachricht gefunden, %2 nur auf dem Datenträger, %3 mit beschädigtem Ende (%4 s)</numerusform>
            <numerusform>„%1“ durchsucht: %Ln Nachrichten gefunden, %2 nur auf dem Datenträger, %3 mit beschädigtem Ende (%4 s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scan cancelled of &quot;%1&quot;: %Ln messages found, %2 only on disk, %3 end at a damaged block, %4 unreadable blocks skipped (%5 s)</source>
        <translation>
            <numerusform>Suche in „%1“ abgebrochen: %Ln Nachricht gefunden, %2 nur auf dem Datenträger, %3 mit beschädigtem Ende, unlesbare Blöcke übersprungen: %4 (%5 s)</numerusform>
            <numerusform>Suche in „%1“ abgebrochen: %Ln Nachrichten gefunden, %2 nur auf dem Datenträger, %3 mit beschädigtem Ende, unlesbare Blöcke übersprungen: %4 (%5 s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scanned &quot;%1&quot;: %Ln messages found, %2 only on disk, %3 end at a damaged block, %4 unreadable blocks skipped (%5 s)</source>
        <translation>
            <numerusform>„%1“ durchsucht: %Ln Nachricht gefunden, %2 nur auf dem Datenträger, %3 mit beschädigtem Ende, unlesbare Blöcke übersprungen: %4 (%5 s)</numerusform>
            <numerusform>„%1“ durchsucht: %Ln Nachrichten gefunden, %2 nur auf dem Datenträger, %3 mit beschädigtem Ende, unlesbare Blöcke übersprungen: %4 (%5 s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the listed mail files could not be read, so the messages they hold are not known: a message found on the disk that is also in one of them is shown as &quot;only on disk&quot;.
%1</source>
        <comment>%1: one line for each mail file not read</comment>
        <translation>
            <numerusform>%Ln der angezeigten Mail-Dateien konnte nicht gelesen werden, daher sind die Nachrichten darin nicht bekannt: Eine auf dem Datenträger gefundene Nachricht, die auch darin steht, wird als „nur auf Datenträger“ angezeigt.
%1</numerusform>
            <numerusform>%Ln der angezeigten Mail-Dateien konnten nicht gelesen werden, daher sind die Nachrichten darin nicht bekannt: Eine auf dem Datenträger gefundene Nachricht, die auch in einer davon steht, wird als „nur auf Datenträger“ angezeigt.
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Found at byte %1</source>
        <translation>Gefunden bei Byte %1</translation>
    </message>
    <message>
        <source>1 copy</source>
        <translation>1 Kopie</translation>
    </message>
    <message numerus="yes">
        <source>%Ln copies</source>
        <translation>
            <numerusform>%Ln Kopie</numerusform>
            <numerusform>%Ln Kopien</numerusform>
        </translation>
    </message>
    <message>
        <source>ends at a damaged block</source>
        <translation>endet an einem beschädigten Block</translation>
    </message>
    <message>
        <source>other versions found</source>
        <translation>andere Fassungen gefunden</translation>
    </message>
    <message>
        <source>header values cut at %1 bytes</source>
        <translation>Kopfzeilenwerte nach %1 Byte abgeschnitten</translation>
    </message>
    <message>
        <source>also in a mail file</source>
        <translation>auch in einer Mail-Datei</translation>
    </message>
    <message>
        <source>only on disk</source>
        <translation>nur auf Datenträger</translation>
    </message>
    <message>
        <source>%1 The scan kept what it found in memory instead: no message is left out.</source>
        <translation>%1 Der Suchlauf hat das Gefundene stattdessen im Arbeitsspeicher behalten: Keine Nachricht fehlt.</translation>
    </message>
</context>
<context>
    <name>quillmend::TExportAction</name>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>No message is checked. Check the messages to export (or press Quick Select All), then press Export Selected.</source>
        <translation>Keine Nachricht ist ausgewählt. Wählen Sie die zu exportierenden Nachrichten aus (oder klicken Sie auf „Alle auswählen“) und klicken Sie dann auf „Exportieren“.</translation>
    </message>
    <message>
        <source>Select Where To Save Recovered Emails</source>
        <translation>Ordner für die wiederhergestellten E-Mails wählen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Cannot Write To Output Folder ,Please Select A Writeable Folder

%1</source>
        <comment>%1: why, as the system says it</comment>
        <translation>In den Zielordner kann nicht geschrieben werden. Bitte wählen Sie einen beschreibbaren Ordner.

%1</translation>
    </message>
    <message>
        <source>Please Wait Exporting Emails</source>
        <translation>Bitte warten – E-Mails werden exportiert</translation>
    </message>
    <message>
        <source>Please Wait Exporting Emails ......</source>
        <translation>E-Mails werden exportiert …</translation>
    </message>
</context>
<context>
    <name>quillmend::TFilterAction</name>
    <message>
        <source>Please Wait Searching Decoded Text</source>
        <translation>Bitte warten – dekodierter Text wird durchsucht</translation>
    </message>
    <message>
        <source>Please Wait Searching The Decoded Text Of The Messages ......</source>
        <translation>Der dekodierte Text der Nachrichten wird durchsucht …</translation>
    </message>
    <message numerus="yes">
        <source>Decoded search cancelled after %1 of %Ln messages: the matches found so far are listed</source>
        <translation>
            <numerusform>Dekodierte Suche nach %1 von %Ln Nachricht abgebrochen: Die bisher gefundenen Treffer werden angezeigt</numerusform>
            <numerusform>Dekodierte Suche nach %1 von %Ln Nachrichten abgebrochen: Die bisher gefundenen Treffer werden angezeigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln messages could not be searched whole (too many parts or header lines): a match there may be missed</source>
        <translation>
            <numerusform>%Ln Nachricht konnte nicht vollständig durchsucht werden (zu viele Teile oder Kopfzeilen): Ein Treffer darin kann fehlen</numerusform>
            <numerusform>%Ln Nachrichten konnten nicht vollständig durchsucht werden (zu viele Teile oder Kopfzeilen): Ein Treffer darin kann fehlen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln messages could not be read to search them: %1</source>
        <comment>%1: why the first could not be read</comment>
        <translation>
            <numerusform>%Ln Nachricht konnte für die Suche nicht gelesen werden: %1</numerusform>
            <numerusform>%Ln Nachrichten konnten für die Suche nicht gelesen werden: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmend::TFoundEmailsModel</name>
    <message>
        <source>%1 (account %2)
%3</source>
        <comment>%1: the folder; %2: its account; %3: the mail file</comment>
        <translation>%1 (Konto %2)
%3</translation>
    </message>
    <message>
        <source>Found at byte %1 of the disk or image</source>
        <translation>Gefunden bei Byte %1 des Datenträgers oder Abbilds</translation>
    </message>
    <message numerus="yes">
        <source>%Ln copies found; other versions of it are listed too</source>
        <translation>
            <numerusform>%Ln Kopie gefunden; andere Fassungen davon werden ebenfalls angezeigt</numerusform>
            <numerusform>%Ln Kopien gefunden; andere Fassungen davon werden ebenfalls angezeigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln copies found</source>
        <translation>
            <numerusform>%Ln Kopie gefunden</numerusform>
            <numerusform>%Ln Kopien gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>A mail file in the tree still holds this message</source>
        <translation>Eine Mail-Datei im Baum enthält diese Nachricht noch</translation>
    </message>
    <message>
        <source>No mail file in the tree holds this message: it is only on the disk</source>
        <translation>Keine Mail-Datei im Baum enthält diese Nachricht: Sie ist nur auf dem Datenträger vorhanden</translation>
    </message>
    <message>
        <source>The copy ends at a block that is not text: its end may be lost</source>
        <translation>Die Kopie endet an einem Block, der kein Text ist: Ihr Ende ist womöglich verloren</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Fragment</source>
        <translation>Fragment</translation>
    </message>
    <message>
        <source>Deleted</source>
        <comment>a message&apos;s status</comment>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>Item Num</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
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
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Where found</source>
        <translation>Fundstelle</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopien</translation>
    </message>
    <message>
        <source>Only on disk</source>
        <translation>Nur auf Datenträger</translation>
    </message>
    <message>
        <source>Damaged end</source>
        <translation>Ende beschädigt</translation>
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
    <message>
        <source>Disk Scans</source>
        <translation>Durchsuchte Datenträger</translation>
    </message>
    <message>
        <source>The disks and images scanned since Quillmend started</source>
        <translation>Die seit dem Start von Quillmend durchsuchten Datenträger und Abbilder</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Posteingang</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Drafts</source>
        <translation>Entwürfe</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Archives</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Junk</source>
        <translation>Junk</translation>
    </message>
    <message>
        <source>Unsent Messages</source>
        <translation>Postausgang</translation>
    </message>
    <message>
        <source>Local Folders</source>
        <translation>Lokale Ordner</translation>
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
    <name>quillmend::TMainWindow</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Quillmend %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Gets e-mail back out of Thunderbird mail files, deleted messages included. It only reads mail files and disks, and writes new files only where you ask.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;Built with Qt %3 (running on Qt %4), %5.&lt;/p&gt;</source>
        <comment>%2: the license; %5: the libraries</comment>
        <translation>&lt;p&gt;&lt;b&gt;Quillmend %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Holt E-Mails aus Thunderbird-Mail-Dateien zurück, auch gelöschte Nachrichten. Es liest Mail-Dateien und Datenträger nur und schreibt neue Dateien nur dorthin, wo Sie es wünschen.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;Erstellt mit Qt %3 (läuft mit Qt %4), %5.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <source>&amp;Uncheck</source>
        <translation>Ab&amp;wählen</translation>
    </message>
    <message>
        <source>Cop&amp;y Rows</source>
        <translation>Zeilen &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;From</source>
        <translation>Absender ko&amp;pieren</translation>
    </message>
    <message>
        <source>Copy &amp;Subject</source>
        <translation>&amp;Betreff kopieren</translation>
    </message>
    <message>
        <source>Show Mail File In Fol&amp;der</source>
        <translation>Mail-Datei im &amp;Ordner zeigen</translation>
    </message>
    <message>
        <source>&amp;List Messages</source>
        <translation>Nachrichten an&amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Remove From Tree</source>
        <translation>Aus dem Baum &amp;entfernen</translation>
    </message>
    <message>
        <source>Take the mail files of this node out of the tree; the files stay as they are</source>
        <translation>Die Mail-Dateien dieses Knotens aus dem Baum nehmen; die Dateien selbst bleiben unverändert</translation>
    </message>
    <message>
        <source>&amp;Search decoded text</source>
        <translation>De&amp;kodiert suchen</translation>
    </message>
    <message>
        <source>Match the keyword in the decoded text of each message (quoted-printable, base64, any charset) and in its decoded Subject, From and To; slower than the search of the raw bytes</source>
        <translation>Das Stichwort im dekodierten Text jeder Nachricht (Quoted-Printable, Base64, jeder Zeichensatz) und in ihrem dekodierten Betreff, Absender und Empfänger suchen; langsamer als die Suche in den Rohdaten</translation>
    </message>
    <message>
        <source>Sea&amp;rch:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>sender, recipient or subject (Ctrl+F)</source>
        <translation>Absender, Empfänger oder Betreff (Strg+F)</translation>
    </message>
    <message>
        <source>Shows the listed messages whose From, To or Subject holds every word typed, letters in any case, as you type</source>
        <translation>Zeigt schon beim Tippen nur die Nachrichten der Liste, deren Absender, Empfänger oder Betreff jedes eingegebene Wort enthält, ohne Unterscheidung von Groß- und Kleinschreibung</translation>
    </message>
    <message>
        <source>Dated fro&amp;m</source>
        <translation>Datum &amp;von</translation>
    </message>
    <message>
        <source>Only messages dated on or after this day</source>
        <translation>Nur Nachrichten ab diesem Tag</translation>
    </message>
    <message>
        <source>t&amp;o</source>
        <translation>b&amp;is</translation>
    </message>
    <message>
        <source>Only messages dated on or before this day</source>
        <translation>Nur Nachrichten bis einschließlich dieses Tages</translation>
    </message>
    <message>
        <source>About Quillmend</source>
        <translation>Über Quillmend</translation>
    </message>
    <message>
        <source>Mail File Gone</source>
        <translation>Mail-Datei nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is gone: it was moved, renamed or deleted since it was listed. Its node stays greyed in the tree; open the mail file where it is now with Open File.</source>
        <translation>„%1“ ist nicht mehr vorhanden: Die Datei wurde seit dem Einlesen verschoben, umbenannt oder gelöscht. Ihr Knoten bleibt im Baum ausgegraut; öffnen Sie die Mail-Datei an ihrem jetzigen Ort mit „Datei öffnen“.</translation>
    </message>
    <message>
        <source>No mail file is in the tree yet: press Auto Scan For Files or Open File first.</source>
        <translation>Im Baum ist noch keine Mail-Datei: Klicken Sie zuerst auf „Automatisch suchen“ oder „Datei öffnen“.</translation>
    </message>
    <message>
        <source>Reading of the mail files cancelled: the list is as it was.</source>
        <translation>Einlesen der Mail-Dateien abgebrochen: Die Liste ist unverändert.</translation>
    </message>
    <message>
        <source>Scan of &quot;%1&quot; cancelled: the list is as it was.</source>
        <translation>Einlesen von „%1“ abgebrochen: Die Liste ist unverändert.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no messages: it is empty or not a mail file. Open the mail file itself, the one without .msf.</source>
        <translation>„%1“ enthält keine Nachrichten: Die Datei ist leer oder keine Mail-Datei. Öffnen Sie die Mail-Datei selbst, die ohne .msf.</translation>
    </message>
    <message>
        <source>No messages found before the read error</source>
        <translation>Vor dem Lesefehler wurden keine Nachrichten gefunden</translation>
    </message>
    <message numerus="yes">
        <source>Loaded in %1 s; %2 bytes of the file lie in no message</source>
        <translation>
            <numerusform>In %1 s geladen; %2 Byte der Datei gehört zu keiner Nachricht</numerusform>
            <numerusform>In %1 s geladen; %2 Bytes der Datei gehören zu keiner Nachricht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes of the file lie in no message</source>
        <translation>
            <numerusform>%1 Byte der Datei gehört zu keiner Nachricht</numerusform>
            <numerusform>%1 Bytes der Datei gehören zu keiner Nachricht</numerusform>
        </translation>
    </message>
    <message>
        <source>Loaded in %1 s</source>
        <translation>In %1 s geladen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>the selected message</source>
        <translation>die markierte Nachricht</translation>
    </message>
    <message numerus="yes">
        <source>the %Ln selected messages</source>
        <translation>
            <numerusform>die %Ln markierte Nachricht</numerusform>
            <numerusform>die %Ln markierten Nachrichten</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Selected</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>No message is checked. Export the selected message?</source>
        <translation>Keine Nachricht ist ausgewählt. Die markierte Nachricht exportieren?</translation>
    </message>
    <message numerus="yes">
        <source>No message is checked. Export the %Ln selected messages?</source>
        <translation>
            <numerusform>Keine Nachricht ist ausgewählt. Die %Ln markierte Nachricht exportieren?</numerusform>
            <numerusform>Keine Nachricht ist ausgewählt. Die %Ln markierten Nachrichten exportieren?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>all %Ln listed messages</source>
        <translation>
            <numerusform>die %Ln angezeigte Nachricht</numerusform>
            <numerusform>alle %Ln angezeigten Nachrichten</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore As Mail Folder</source>
        <translation>Als Mail-Ordner wiederherstellen</translation>
    </message>
    <message>
        <source>No message is checked. Restore:</source>
        <translation>Keine Nachricht ist ausgewählt. Wiederherstellen:</translation>
    </message>
    <message>
        <source>Scan Disk Or Image</source>
        <translation>Datenträger oder Abbild durchsuchen</translation>
    </message>
    <message>
        <source>%1

The list stays as it was, marked as out of date. Press F5 (File &gt; Reload) to read the mail file again.</source>
        <comment>%1: what changed in the mail file</comment>
        <translation>%1

Die Liste bleibt unverändert und ist als veraltet markiert. Drücken Sie F5 (Datei &gt; Neu laden), um die Mail-Datei neu einzulesen.</translation>
    </message>
    <message>
        <source>%1

Its messages were not searched, so none of them is listed; it is marked as out of date. Press F5 (File &gt; Reload) to read the mail files again.</source>
        <comment>%1: why a mail file was not searched</comment>
        <translation>%1

Ihre Nachrichten wurden nicht durchsucht, daher wird keine davon angezeigt; sie ist als veraltet markiert. Drücken Sie F5 (Datei &gt; Neu laden), um die Mail-Dateien neu einzulesen.</translation>
    </message>
    <message>
        <source>Changed or gone since listed: %1 (its messages are not shown). Press F5 to reload.</source>
        <translation>Seit dem Einlesen geändert oder nicht mehr vorhanden: %1 (die Nachrichten daraus werden nicht angezeigt). Drücken Sie F5 zum Neuladen.</translation>
    </message>
    <message>
        <source>Search shows %1 of %2 listed (still reading %3)</source>
        <translation>Suche: %1 von %2 angezeigt (noch %3 zu lesen)</translation>
    </message>
    <message>
        <source>Search shows %1 of %2 listed</source>
        <translation>Suche: %1 von %2 angezeigt</translation>
    </message>
    <message numerus="yes">
        <source>Keyword &quot;%1&quot;: %Ln matches</source>
        <translation>
            <numerusform>Stichwort „%1“: %Ln Treffer</numerusform>
            <numerusform>Stichwort „%1“: %Ln Treffer</numerusform>
        </translation>
    </message>
    <message>
        <source>The mail file changed or is gone since it was listed. Press F5 to reload it.</source>
        <translation>Die Mail-Datei wurde seit dem Einlesen geändert oder ist nicht mehr vorhanden. Drücken Sie F5, um sie neu zu laden.</translation>
    </message>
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
    <message>
        <source>Reading &quot;%1&quot; (%2): %3%</source>
        <translation>&quot;%1&quot; (%2) wird gelesen: %3 %</translation>
    </message>
    <message>
        <source>Reading &quot;%1&quot; (%2): %3%, about %4 min left</source>
        <translation>&quot;%1&quot; (%2) wird gelesen: %3 %, noch etwa %4 Min.</translation>
    </message>
    <message>
        <source>Reading &quot;%1&quot; (%2): %3%, about %4 s left</source>
        <translation>&quot;%1&quot; (%2) wird gelesen: %3 %, noch etwa %4 s</translation>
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
    <name>quillmend::TRestoreAction</name>
    <message>
        <source>Thunderbird is running: do not compact folders there now, compacting destroys the deleted mail this program can still see.</source>
        <translation>Thunderbird läuft: Komprimieren Sie dort jetzt keine Ordner, das Komprimieren vernichtet die gelöschten E-Mails, die dieses Programm noch sehen kann.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>No message is listed: open a mail file first, then restore its messages.</source>
        <translation>Keine Nachricht wird angezeigt: Öffnen Sie zuerst eine Mail-Datei und stellen Sie dann ihre Nachrichten wieder her.</translation>
    </message>
    <message>
        <source>Restore As Mail Folder</source>
        <translation>Als Mail-Ordner wiederherstellen</translation>
    </message>
    <message numerus="yes">
        <source>No message is checked. Restore all %Ln listed messages?</source>
        <translation>
            <numerusform>Keine Nachricht ist ausgewählt. Die %Ln angezeigte Nachricht wiederherstellen?</numerusform>
            <numerusform>Keine Nachricht ist ausgewählt. Alle %Ln angezeigten Nachrichten wiederherstellen?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (Thunderbird profile &quot;%2&quot;, Thunderbird is running)</source>
        <comment>%1: the profile&apos;s Local Folders; %2: the profile&apos;s name</comment>
        <translation>%1 (Thunderbird-Profil „%2“, Thunderbird läuft)</translation>
    </message>
    <message>
        <source>%1 (Thunderbird profile &quot;%2&quot;)</source>
        <comment>%1: the profile&apos;s Local Folders; %2: the profile&apos;s name</comment>
        <translation>%1 (Thunderbird-Profil „%2“)</translation>
    </message>
    <message>
        <source>Other folder...</source>
        <translation>Anderer Ordner...</translation>
    </message>
    <message>
        <source>Put the recovered mail folder into:</source>
        <translation>Den wiederhergestellten Mail-Ordner ablegen in:</translation>
    </message>
    <message>
        <source>Select Where To Restore The Mail Folder</source>
        <translation>Ort für den wiederhergestellten Mail-Ordner wählen</translation>
    </message>
    <message>
        <source>Please Wait Restoring Emails</source>
        <translation>Bitte warten – E-Mails werden wiederhergestellt</translation>
    </message>
    <message>
        <source>Please Wait Restoring Emails ......</source>
        <translation>E-Mails werden wiederhergestellt …</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>%1 Nothing was written.</source>
        <comment>%1: what failed</comment>
        <translation>%1 Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Thunderbird is running with this profile: restart Thunderbird to show the new folder.</source>
        <translation>Thunderbird läuft mit diesem Profil: Starten Sie Thunderbird neu, damit der neue Ordner erscheint.</translation>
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
