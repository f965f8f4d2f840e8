<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>quillmend-cli</name>
    <message>
        <source>With several mail files or --profile, the rows of all of them, in the order given (a profile&apos;s by account, then folder), with a last column, folder: the mail file&apos;s path below the profile&apos;s Mail or ImapMail folder, or the path as given; message numbers count on through the combined list.</source>
        <translation>Mit mehreren Mail-Dateien oder --profile die Zeilen aller Dateien in der angegebenen Reihenfolge (die eines Profils nach Konto, dann nach Ordner), mit einer letzten Spalte folder: dem Pfad der Mail-Datei unterhalb des Ordners Mail oder ImapMail des Profils oder dem angegebenen Pfad; die Nachrichtennummern zählen über die gemeinsame Liste weiter.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; see quillmend --help.</source>
        <translation>Unbekannter Befehl „%1“; siehe quillmend --help.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; did you mean &apos;%2&apos;?</source>
        <translation>Unbekannter Befehl „%1“; meinten Sie „%2“?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>„%1“ ist kein Ordner.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>Quillmend %1 - gets e-mail back out of Thunderbird mail files.</source>
        <translation>Quillmend %1 – holt E-Mails aus den Mail-Dateien von Thunderbird zurück.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>start the window</source>
        <translation>das Fenster öffnen</translation>
    </message>
    <message>
        <source>start the window with that mail file open</source>
        <translation>das Fenster mit dieser Mail-Datei öffnen</translation>
    </message>
    <message>
        <source>what a command does</source>
        <translation>was ein Befehl tut</translation>
    </message>
    <message>
        <source>Exit status: 0 all done, 1 some messages failed or a mail file could not be read fully (each named on stderr; of several mail files, the others are still done), 2 bad usage or the mail file cannot be opened. Mail files are only ever read.</source>
        <translation>Exit-Status: 0 alles erledigt, 1 einige Nachrichten sind fehlgeschlagen oder eine Mail-Datei konnte nicht vollständig gelesen werden (jeweils auf stderr genannt; von mehreren Mail-Dateien werden die übrigen trotzdem bearbeitet), 2 falscher Aufruf oder die Mail-Datei lässt sich nicht öffnen. Mail-Dateien werden nur gelesen, nie verändert.</translation>
    </message>
    <message>
        <source>the existing folder to write the .eml files into</source>
        <translation>der vorhandene Ordner, in den die .eml-Dateien geschrieben werden</translation>
    </message>
    <message>
        <source>Writes each selected message to FOLDER as RecoveredEmail&lt;number&gt;.eml, as the window&apos;s &quot;Export Selected&quot; does: never over another file (a taken name gets &quot; (2)&quot;), each file whole or not at all, all flushed to disk before the command ends. From several mail files (or --profile), &lt;number&gt; counts on through the combined list, as `list` numbers it.</source>
        <translation>Schreibt jede ausgewählte Nachricht als RecoveredEmail&lt;number&gt;.eml nach FOLDER, wie es „Ausgewählte exportieren“ im Fenster tut: nie über eine andere Datei (ein vergebener Name bekommt „ (2)“ angehängt), jede Datei ganz oder gar nicht, alles auf den Datenträger geschrieben, bevor der Befehl endet. Aus mehreren Mail-Dateien (oder mit --profile) zählt &lt;number&gt; über die gemeinsame Liste weiter, so wie `list` sie nummeriert.</translation>
    </message>
    <message>
        <source>a folder to make the new mail file in, or the new mail file&apos;s name</source>
        <translation>ein Ordner, in dem die neue Mail-Datei angelegt wird, oder der Name der neuen Mail-Datei</translation>
    </message>
    <message>
        <source>Writes the selected messages into ONE new mail file that Thunderbird opens as a folder, their deleted flags cleared. Given a folder (such as a profile&apos;s &quot;Mail/Local Folders&quot;), the file is named after the mail file: &quot;Inbox (recovered)&quot;. It never replaces anything (&quot;Inbox (recovered) (2)&quot;), appears whole or not at all and is flushed to disk before the command ends. From several mail files (or --profile), the messages of all of them go into the one new file, named &quot;Recovered YYYY-MM-DD&quot; (today) in a folder given. Restart Thunderbird to see the new folder.</source>
        <translation>Schreibt die ausgewählten Nachrichten in EINE neue Mail-Datei, die Thunderbird als Ordner öffnet, und entfernt ihre Markierung als gelöscht. Ist ein Ordner angegeben (etwa „Mail/Local Folders“ eines Profils, in Thunderbird „Lokale Ordner“), wird die Datei nach der Mail-Datei benannt: „Inbox (recovered)“ für den Posteingang. Sie ersetzt nie etwas („Inbox (recovered) (2)“), entsteht ganz oder gar nicht und ist auf den Datenträger geschrieben, bevor der Befehl endet. Aus mehreren Mail-Dateien (oder mit --profile) kommen die Nachrichten aller Dateien in die eine neue Datei, die in einem angegebenen Ordner „Recovered JJJJ-MM-TT“ (das heutige Datum) heißt. Starten Sie Thunderbird neu, um den neuen Ordner zu sehen.</translation>
    </message>
    <message>
        <source>every mail file of the Thunderbird profile in PATH (below its Mail and ImapMail folders, with or without a .msf beside it) instead of MAILFILE; without PATH, the profile Thunderbird starts with</source>
        <translation>jede Mail-Datei des Thunderbird-Profils in PATH (unterhalb seiner Ordner Mail und ImapMail, mit oder ohne .msf daneben) statt MAILFILE; ohne PATH das Profil, mit dem Thunderbird startet</translation>
    </message>
    <message>
        <source>The keyword is empty.</source>
        <translation>Das Stichwort ist leer.</translation>
    </message>
    <message>
        <source>the messages Thunderbird marks deleted (X-Mozilla-Status 0x0008 or X-Mozilla-Status2 0x00200000) but that are still in the file</source>
        <translation>die Nachrichten, die Thunderbird als gelöscht markiert (X-Mozilla-Status 0x0008 oder X-Mozilla-Status2 0x00200000), die aber noch in der Datei stehen</translation>
    </message>
    <message>
        <source>the messages numbered so, e.g. 3,7,12-20 (numbers as `list` shows them, from 0, counting on through the combined list of several mail files), in that order</source>
        <translation>die Nachrichten mit diesen Nummern, z. B. 3,7,12-20 (Nummern, wie `list` sie zeigt, ab 0, über die gemeinsame Liste mehrerer Mail-Dateien weitergezählt), in dieser Reihenfolge</translation>
    </message>
    <message>
        <source>every message</source>
        <translation>alle Nachrichten</translation>
    </message>
    <message>
        <source>only messages whose body holds K, letters in any case</source>
        <translation>nur Nachrichten, deren Text K enthält, ohne Beachtung der Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>look for K in the decoded text and decoded Subject, From and To</source>
        <translation>K im decodierten Text und in den decodierten Feldern Betreff, Von und An suchen</translation>
    </message>
    <message>
        <source>tsv (the default), csv (RFC 4180) or json (one object per line, with the raw header bytes in base64 and the message&apos;s offsets)</source>
        <translation>tsv (Vorgabe), csv (RFC 4180) oder json (ein Objekt je Zeile, mit den rohen Bytes der Kopfzeilen in Base64 und den Positionen der Nachricht in der Datei)</translation>
    </message>
    <message>
        <source>Lists the messages whose body holds KEYWORD, letters in any case, as `list --keyword KEYWORD` does: for finding a mail when the folder that held it is not known.</source>
        <translation>Listet die Nachrichten auf, deren Text KEYWORD enthält, ohne Beachtung der Groß-/Kleinschreibung, wie `list --keyword KEYWORD` es tut: um eine Mail zu finden, wenn man nicht weiß, in welchem Ordner sie lag.</translation>
    </message>
    <message>
        <source>look for KEYWORD in the decoded text and decoded Subject, From and To</source>
        <translation>KEYWORD im decodierten Text und in den decodierten Feldern Betreff, Von und An suchen</translation>
    </message>
    <message>
        <source>tsv (the default), csv or json, as for `list`</source>
        <translation>tsv (Vorgabe), csv oder json, wie bei `list`</translation>
    </message>
    <message>
        <source>Say where to write: --to.</source>
        <translation>Geben Sie an, wohin geschrieben werden soll: --to.</translation>
    </message>
    <message>
        <source>Selection (exactly one):</source>
        <translation>Auswahl (genau eine):</translation>
    </message>
    <message>
        <source>of those, only messages whose body holds K, letters in any case (as the window&apos;s filter)</source>
        <translation>davon nur Nachrichten, deren Text K enthält, ohne Beachtung der Groß-/Kleinschreibung (wie der Filter im Fenster)</translation>
    </message>
    <message>
        <source>look for K in the decoded text parts and the decoded Subject, From and To (as the window&apos;s &quot;Search decoded text&quot;)</source>
        <translation>K in den decodierten Textteilen und in den decodierten Feldern Betreff, Von und An suchen (wie „Decodierten Text durchsuchen“ im Fenster)</translation>
    </message>
    <message>
        <source>a mail file whose messages count as &quot;in a mail file&quot;</source>
        <translation>eine Mail-Datei, deren Nachrichten als „in einer Mail-Datei“ gelten</translation>
    </message>
    <message>
        <source>export the selected messages to FOLDER</source>
        <translation>die ausgewählten Nachrichten nach FOLDER exportieren</translation>
    </message>
    <message>
        <source>Prints the mail files found in the folders and all folders below them (the fixed drives when no folder is given), one per line: each mail file beside its .msf summary file. A name holding a control character (a line break, an escape sequence) is printed quoted as $&apos;...&apos; with those bytes escaped.</source>
        <translation>Gibt die Mail-Dateien aus, die in den Ordnern und allen Ordnern darunter gefunden werden (auf den festen Laufwerken, wenn kein Ordner angegeben ist), eine je Zeile: jede Mail-Datei neben ihrer .msf-Zusammenfassungsdatei. Ein Name mit einem Steuerzeichen (einem Zeilenumbruch, einer Escape-Sequenz) wird in der Form $&apos;...&apos; ausgegeben, diese Bytes maskiert.</translation>
    </message>
    <message>
        <source>No mail file given: name mail files or say --profile.</source>
        <translation>Keine Mail-Datei angegeben: Nennen Sie Mail-Dateien oder geben Sie --profile an.</translation>
    </message>
    <message>
        <source>Give mail files or --profile, not both.</source>
        <translation>Geben Sie Mail-Dateien oder --profile an, nicht beides.</translation>
    </message>
    <message>
        <source>Say which messages: --deleted, --numbers LIST or --all.</source>
        <translation>Geben Sie an, welche Nachrichten: --deleted, --numbers LIST oder --all.</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot; for &quot;%2&quot;.</source>
        <translation>Unbekannte Option „%1“ für „%2“.</translation>
    </message>
    <message>
        <source>Give the folders before &quot;--&quot; or all after it.</source>
        <translation>Geben Sie die Ordner vor „--“ an oder alle danach.</translation>
    </message>
    <message>
        <source>More than one source given.</source>
        <translation>Mehr als eine Quelle angegeben.</translation>
    </message>
    <message>
        <source>More than one mail file given.</source>
        <translation>Mehr als eine Mail-Datei angegeben.</translation>
    </message>
    <message>
        <source>The option %1 is given twice.</source>
        <translation>Die Option %1 ist zweimal angegeben.</translation>
    </message>
    <message>
        <source>The option %1 needs a value.</source>
        <translation>Die Option %1 braucht einen Wert.</translation>
    </message>
    <message>
        <source>Unknown format &quot;%1&quot;: say tsv, csv or json.</source>
        <translation>Unbekanntes Format „%1“: Geben Sie tsv, csv oder json an.</translation>
    </message>
    <message>
        <source>%1 needs %2.</source>
        <translation>%1 erfordert %2.</translation>
    </message>
    <message>
        <source>No keyword given.</source>
        <translation>Kein Stichwort angegeben.</translation>
    </message>
    <message>
        <source>No disk image or device given.</source>
        <translation>Kein Datenträgerabbild und kein Gerät angegeben.</translation>
    </message>
    <message>
        <source>Give only one of --deleted, --numbers and --all.</source>
        <translation>Geben Sie nur eine der Optionen --deleted, --numbers und --all an.</translation>
    </message>
    <message>
        <source>See &quot;%1&quot;.</source>
        <translation>Siehe „%1“.</translation>
    </message>
    <message>
        <source>%1. See quillmend --help.</source>
        <translation>%1. Siehe quillmend --help.</translation>
    </message>
    <message>
        <source>No command given. See quillmend --help.</source>
        <translation>Kein Befehl angegeben. Siehe quillmend --help.</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;. See quillmend --help.</source>
        <translation>Unbekannte Option „%1“. Siehe quillmend --help.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a command nor an existing file. See quillmend --help.</source>
        <translation>„%1“ ist weder ein Befehl noch eine vorhandene Datei. Siehe quillmend --help.</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes of %1 lie in no message (before the first separator line); they are listed as a fragment.</source>
        <translation>
            <numerusform>%n Byte von %1 gehört zu keiner Nachricht (vor der ersten Trennzeile); es wird als Fragment aufgelistet.</numerusform>
            <numerusform>%n Bytes von %1 gehören zu keiner Nachricht (vor der ersten Trennzeile); sie werden als Fragment aufgelistet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes of %1 lie in no message (before the first separator line).</source>
        <translation>
            <numerusform>%n Byte von %1 gehört zu keiner Nachricht (vor der ersten Trennzeile).</numerusform>
            <numerusform>%n Bytes von %1 gehören zu keiner Nachricht (vor der ersten Trennzeile).</numerusform>
        </translation>
    </message>
    <message>
        <source>message %1 was not searched whole (too many parts or header lines); a match in the rest is not found.</source>
        <translation>Nachricht %1 wurde nicht vollständig durchsucht (zu viele Teile oder Kopfzeilen); ein Treffer im Rest wird nicht gefunden.</translation>
    </message>
    <message>
        <source>message %1 could not be searched: %2</source>
        <translation>Nachricht %1 konnte nicht durchsucht werden: %2</translation>
    </message>
    <message>
        <source>No Thunderbird profile found in %1 (.thunderbird, Snap, Flatpak): give its folder, --profile PATH.</source>
        <translation>Kein Thunderbird-Profil in %1 gefunden (.thunderbird, Snap, Flatpak): Geben Sie seinen Ordner an, --profile PATH.</translation>
    </message>
    <message>
        <source>No mail file found in the profile &quot;%1&quot; (below its Mail and ImapMail folders).</source>
        <translation>Keine Mail-Datei im Profil „%1“ gefunden (unterhalb seiner Ordner Mail und ImapMail).</translation>
    </message>
    <message numerus="yes">
        <source>There is no message %1: the %2 mail files hold %n messages, numbered from 0.</source>
        <translation>
            <numerusform>Es gibt keine Nachricht %1: Die %2 Mail-Dateien enthalten %n Nachricht, nummeriert ab 0.</numerusform>
            <numerusform>Es gibt keine Nachricht %1: Die %2 Mail-Dateien enthalten %n Nachrichten, nummeriert ab 0.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot write the list to the standard output.</source>
        <translation>Die Liste kann nicht in die Standardausgabe geschrieben werden.</translation>
    </message>
    <message>
        <source>Thunderbird is running with the profile &quot;%1&quot;: restart it to see the new folder.</source>
        <translation>Thunderbird läuft mit dem Profil „%1“: Starten Sie es neu, um den neuen Ordner zu sehen.</translation>
    </message>
    <message>
        <source>No message is selected: nothing was written.</source>
        <translation>Keine Nachricht ausgewählt: Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 Nothing was written.</source>
        <translation>%1 Es wurde nichts geschrieben.</translation>
    </message>
    <message numerus="yes">
        <source>Scanning %1%, %n messages found, %2</source>
        <translation>
            <numerusform>%1 % durchsucht, %n Nachricht gefunden, %2</numerusform>
            <numerusform>%1 % durchsucht, %n Nachrichten gefunden, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>could not read %n bytes at offset %1 of &quot;%2&quot;: skipped.</source>
        <translation>
            <numerusform>%n Byte an Position %1 von „%2“ konnte nicht gelesen werden: übersprungen.</numerusform>
            <numerusform>%n Bytes an Position %1 von „%2“ konnten nicht gelesen werden: übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot start the window &quot;%1&quot;. %2</source>
        <translation>Das Fenster „%1“ kann nicht gestartet werden. %2</translation>
    </message>
    <message>
        <source>Lists the messages of a mail file, deleted ones included, in file order: number, status (deleted or normal), date, from, to, subject, decoded as the window shows them. A folder stored one file per message (holding cur/ and new/) lists its message files, by name, with a last column file.</source>
        <translation>Listet die Nachrichten einer Mail-Datei in der Reihenfolge der Datei auf, gelöschte eingeschlossen: Nummer, Status (deleted oder normal), Datum, Von, An, Betreff, decodiert, wie das Fenster sie zeigt. Ein Ordner, der eine Datei je Nachricht speichert (mit cur/ und new/), listet seine Nachrichtendateien nach Namen auf, mit einer letzten Spalte file.</translation>
    </message>
    <message>
        <source>Finds the messages left on a disk image (as dd or ddrescue write it) or a partition or disk (/dev/sdb1): mail of folders compacted or deleted in Thunderbird often stays on the disk until something overwrites it. SOURCE is only read. Each message is listed once, in the order found, as `list` lists a mail file, with the byte offset where it was found, how many copies were found, whether it ends at a damaged block (its rest may be lost), whether other versions of it were found, whether it was found as a message of a mail file or as a file of its own (kind), and whether the mail file given still holds it. With --to, the selected messages are exported as `export` does instead; with --restore-to, they are written into one new mail folder as `restore` does.</source>
        <translation>Findet die Nachrichten, die auf einem Datenträgerabbild (wie dd oder ddrescue es schreiben), einer Partition oder einem Datenträger (/dev/sdb1) übrig sind: Mail aus Ordnern, die in Thunderbird komprimiert oder gelöscht wurden, bleibt oft auf dem Datenträger, bis etwas sie überschreibt. SOURCE wird nur gelesen. Jede Nachricht wird einmal aufgelistet, in der Reihenfolge des Fundes, so wie `list` eine Mail-Datei auflistet, mit der Byte-Position, an der sie gefunden wurde, der Zahl der gefundenen Kopien, ob sie an einem beschädigten Block endet (ihr Rest kann verloren sein), ob andere Versionen von ihr gefunden wurden, ob sie als Nachricht einer Mail-Datei oder als eigene Datei gefunden wurde (kind) und ob die angegebene Mail-Datei sie noch enthält. Mit --to werden die ausgewählten Nachrichten stattdessen exportiert, wie `export` es tut; mit --restore-to werden sie in einen neuen Mail-Ordner geschrieben, wie `restore` es tut.</translation>
    </message>
    <message>
        <source>write the selected messages into one new mail folder in FOLDER (in a profile folder: its Mail/Local Folders), or into the new mail file named</source>
        <translation>die ausgewählten Nachrichten in einen neuen Mail-Ordner in FOLDER schreiben (in einem Profilordner: dessen Mail/Local Folders) oder in die genannte neue Mail-Datei</translation>
    </message>
    <message>
        <source>Say where to write: --restore-to.</source>
        <translation>Geben Sie an, wohin geschrieben werden soll: --restore-to.</translation>
    </message>
    <message>
        <source>Selection, with --to or --restore-to (exactly one):</source>
        <translation>Auswahl, mit --to oder --restore-to (genau eine):</translation>
    </message>
    <message>
        <source>Give %1 or %2, not both.</source>
        <translation>Geben Sie %1 oder %2 an, nicht beides.</translation>
    </message>
    <message>
        <source>A selection goes with --to or --restore-to: say where to write the messages.</source>
        <translation>Eine Auswahl gehört zu --to oder --restore-to: Geben Sie an, wohin die Nachrichten geschrieben werden sollen.</translation>
    </message>
    <message>
        <source>Name the command first: quillmend %1 .... See quillmend --help.</source>
        <translation>Nennen Sie zuerst den Befehl: quillmend %1 .... Siehe quillmend --help.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>Read error at byte %1 of %2: %3.</source>
        <translation>Lesefehler bei Byte %1 von %2: %3.</translation>
    </message>
    <message>
        <source>The mail file &quot;%1&quot; has been replaced since its messages were listed (the mail client may have compacted it). Open it again to list its messages as they are now.</source>
        <translation>Die Mail-Datei „%1“ wurde ersetzt, seit ihre Nachrichten aufgelistet wurden (vielleicht hat das Mail-Programm den Ordner komprimiert). Öffnen Sie sie erneut, um ihre Nachrichten so aufzulisten, wie sie jetzt sind.</translation>
    </message>
    <message>
        <source>%1. Reading a disk or partition needs the right to read its device: run Quillmend as root (for example with sudo), or first copy the disk into an image file with dd or ddrescue and scan that image.</source>
        <translation>%1. Um einen Datenträger oder eine Partition zu lesen, braucht es das Recht, sein Gerät zu lesen: Starten Sie Quillmend als root (etwa mit sudo), oder kopieren Sie den Datenträger zuerst mit dd oder ddrescue in eine Abbilddatei und durchsuchen Sie dieses Abbild.</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Cannot read the size of the disk or partition: %1.</source>
        <translation>Die Größe des Datenträgers oder der Partition kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>Cannot read the size of the file: %1.</source>
        <translation>Die Größe der Datei kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>Cannot open a second handle on it: %1.</source>
        <translation>Sie lässt sich kein zweites Mal öffnen: %1.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>Cannot flush the files in folder &quot;%1&quot; to disk. %2</source>
        <translation>Die Dateien im Ordner „%1“ können nicht auf den Datenträger geschrieben werden. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>The folder was moved, removed or replaced while files were written into it &quot;%1&quot;. Nothing more is written there; the files written before stand in the folder that had this name when writing began.</source>
        <translation>Der Ordner „%1“ wurde verschoben, entfernt oder ersetzt, während Dateien hineingeschrieben wurden. Dort wird nichts mehr geschrieben; die zuvor geschriebenen Dateien liegen in dem Ordner, der beim Beginn des Schreibens diesen Namen trug.</translation>
    </message>
    <message>
        <source>It is a symbolic link; choose the folder it points to.</source>
        <translation>Es ist eine symbolische Verknüpfung; wählen Sie den Ordner, auf den sie zeigt.</translation>
    </message>
    <message>
        <source>Cannot open folder &quot;%1&quot;. %2</source>
        <translation>Der Ordner „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>The file is already closed.</source>
        <translation>Die Datei ist bereits geschlossen.</translation>
    </message>
    <message>
        <source>Cannot write over bytes that were never written.</source>
        <translation>Bytes, die nie geschrieben wurden, können nicht überschrieben werden.</translation>
    </message>
    <message>
        <source>Cannot take back bytes that were never written.</source>
        <translation>Bytes, die nie geschrieben wurden, können nicht zurückgenommen werden.</translation>
    </message>
    <message>
        <source>Every name up to &quot;%1&quot; is taken.</source>
        <translation>Alle Namen bis „%1“ sind vergeben.</translation>
    </message>
    <message>
        <source>Cannot create files in folder &quot;%1&quot;. %2</source>
        <translation>Im Ordner „%1“ können keine Dateien angelegt werden. %2</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... und %n weitere.</numerusform>
            <numerusform>... und %n weitere.</numerusform>
        </translation>
    </message>
    <message>
        <source>message %1: %2</source>
        <translation>Nachricht %1: %2</translation>
    </message>
    <message>
        <source>The files written to &quot;%1&quot; may not be safely on disk: flushing them failed. %2</source>
        <translation>Die nach „%1“ geschriebenen Dateien sind womöglich nicht sicher auf dem Datenträger: Das Schreiben auf den Datenträger ist fehlgeschlagen. %2</translation>
    </message>
    <message>
        <source>The exported files in &quot;%1&quot; may not be safely on disk: flushing them to disk failed. %2</source>
        <translation>Die exportierten Dateien in „%1“ sind womöglich nicht sicher auf dem Datenträger: Das Schreiben auf den Datenträger ist fehlgeschlagen. %2</translation>
    </message>
    <message>
        <source>The new mail folder in &quot;%1&quot; may not be safely on disk: flushing it to disk failed. %2</source>
        <translation>Der neue Mail-Ordner in „%1“ ist womöglich nicht sicher auf dem Datenträger: Das Schreiben auf den Datenträger ist fehlgeschlagen. %2</translation>
    </message>
    <message>
        <source>The saved attachments in &quot;%1&quot; may not be safely on disk: flushing them to disk failed. %2</source>
        <translation>Die gespeicherten Anhänge in „%1“ sind womöglich nicht sicher auf dem Datenträger: Das Schreiben auf den Datenträger ist fehlgeschlagen. %2</translation>
    </message>
    <message>
        <source>Nothing new was written to &quot;%1&quot;.</source>
        <translation>Nach „%1“ wurde nichts Neues geschrieben.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n attachments were saved to &quot;%2&quot;.</source>
        <translation>
            <numerusform>%1 von %n Anhang wurde in „%2“ gespeichert.</numerusform>
            <numerusform>%1 von %n Anhängen wurden in „%2“ gespeichert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n messages were exported to &quot;%2&quot;.</source>
        <translation>
            <numerusform>%1 von %n Nachricht wurde nach „%2“ exportiert.</numerusform>
            <numerusform>%1 von %n Nachrichten wurden nach „%2“ exportiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n messages could not be exported to &quot;%2&quot;:</source>
        <translation>
            <numerusform>%1 von %n Nachricht konnte nicht nach „%2“ exportiert werden:</numerusform>
            <numerusform>%1 von %n Nachrichten konnten nicht nach „%2“ exportiert werden:</numerusform>
        </translation>
    </message>
    <message>
        <source>The rest were exported.</source>
        <translation>Die übrigen wurden exportiert.</translation>
    </message>
    <message numerus="yes">
        <source>Export cancelled: %1 of %n messages were exported to &quot;%2&quot;; the files written are kept.</source>
        <translation>
            <numerusform>Export abgebrochen: %1 von %n Nachricht wurde nach „%2“ exportiert; die geschriebenen Dateien bleiben erhalten.</numerusform>
            <numerusform>Export abgebrochen: %1 von %n Nachrichten wurden nach „%2“ exportiert; die geschriebenen Dateien bleiben erhalten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n messages were written under new names, because files with other contents already had their names:</source>
        <translation>
            <numerusform>%n Nachricht wurde unter einem neuen Namen geschrieben, weil eine Datei mit anderem Inhalt ihren Namen schon trug:</numerusform>
            <numerusform>%n Nachrichten wurden unter neuen Namen geschrieben, weil Dateien mit anderem Inhalt ihre Namen schon trugen:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n messages were already in the folder with the same contents and were left as they were.</source>
        <translation>
            <numerusform>%n Nachricht lag schon mit gleichem Inhalt im Ordner und wurde so belassen.</numerusform>
            <numerusform>%n Nachrichten lagen schon mit gleichem Inhalt im Ordner und wurden so belassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Export cancelled: %1 of %n messages were exported to &quot;%2&quot;; the files written are kept and flushed.</source>
        <translation>
            <numerusform>Export abgebrochen: %1 von %n Nachricht wurde nach „%2“ exportiert; die geschriebenen Dateien bleiben erhalten und sind auf den Datenträger geschrieben.</numerusform>
            <numerusform>Export abgebrochen: %1 von %n Nachrichten wurden nach „%2“ exportiert; die geschriebenen Dateien bleiben erhalten und sind auf den Datenträger geschrieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n messages exported to &quot;%2&quot;.</source>
        <translation>
            <numerusform>%1 von %n Nachricht nach „%2“ exportiert.</numerusform>
            <numerusform>%1 von %n Nachrichten nach „%2“ exportiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Written under a new name, another file had the name: %1</source>
        <translation>Unter einem neuen Namen geschrieben, eine andere Datei trug den Namen schon: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n were already there with the same contents and were left as they were.</source>
        <translation>
            <numerusform>%n lag schon mit gleichem Inhalt dort und wurde so belassen.</numerusform>
            <numerusform>%n lagen schon mit gleichem Inhalt dort und wurden so belassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n messages could not be restored into &quot;%2&quot;:</source>
        <translation>
            <numerusform>%1 von %n Nachricht konnte nicht in „%2“ wiederhergestellt werden:</numerusform>
            <numerusform>%1 von %n Nachrichten konnten nicht in „%2“ wiederhergestellt werden:</numerusform>
        </translation>
    </message>
    <message>
        <source>The new mail folder &quot;%1&quot; does not read back as the messages restored: %2. It is kept for inspection; do not rely on it.</source>
        <translation>Der neue Mail-Ordner „%1“ liest sich nicht wie die wiederhergestellten Nachrichten: %2. Er bleibt zur Prüfung erhalten; verlassen Sie sich nicht auf ihn.</translation>
    </message>
    <message>
        <source>A mail folder with the very same messages is already there: &quot;%1&quot;. Nothing was written.</source>
        <translation>Ein Mail-Ordner mit genau denselben Nachrichten ist schon vorhanden: „%1“. Es wurde nichts geschrieben.</translation>
    </message>
    <message numerus="yes">
        <source>Restore cancelled: %1 of %n messages were restored into the new mail folder &quot;%2&quot;; the messages written are kept.</source>
        <translation>
            <numerusform>Wiederherstellung abgebrochen: %1 von %n Nachricht wurde im neuen Mail-Ordner „%2“ wiederhergestellt; die geschriebenen Nachrichten bleiben erhalten.</numerusform>
            <numerusform>Wiederherstellung abgebrochen: %1 von %n Nachrichten wurden im neuen Mail-Ordner „%2“ wiederhergestellt; die geschriebenen Nachrichten bleiben erhalten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restore cancelled: %1 of %n messages were restored into the new mail folder &quot;%2&quot;; the messages written are kept and flushed.</source>
        <translation>
            <numerusform>Wiederherstellung abgebrochen: %1 von %n Nachricht wurde im neuen Mail-Ordner „%2“ wiederhergestellt; die geschriebenen Nachrichten bleiben erhalten und sind auf den Datenträger geschrieben.</numerusform>
            <numerusform>Wiederherstellung abgebrochen: %1 von %n Nachrichten wurden im neuen Mail-Ordner „%2“ wiederhergestellt; die geschriebenen Nachrichten bleiben erhalten und sind auf den Datenträger geschrieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n messages were restored into the new mail folder &quot;%2&quot;.</source>
        <translation>
            <numerusform>%1 von %n Nachricht wurde im neuen Mail-Ordner „%2“ wiederhergestellt.</numerusform>
            <numerusform>%1 von %n Nachrichten wurden im neuen Mail-Ordner „%2“ wiederhergestellt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n messages restored into the mail folder &quot;%2&quot;.</source>
        <translation>
            <numerusform>%1 von %n Nachricht im Mail-Ordner „%2“ wiederhergestellt.</numerusform>
            <numerusform>%1 von %n Nachrichten im Mail-Ordner „%2“ wiederhergestellt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n attachments could not be saved:</source>
        <translation>
            <numerusform>%1 von %n Anhang konnte nicht gespeichert werden:</numerusform>
            <numerusform>%1 von %n Anhängen konnten nicht gespeichert werden:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saving cancelled: %1 of %n attachments were saved to &quot;%2&quot;; the files written are kept.</source>
        <translation>
            <numerusform>Speichern abgebrochen: %1 von %n Anhang wurde in „%2“ gespeichert; die geschriebenen Dateien bleiben erhalten.</numerusform>
            <numerusform>Speichern abgebrochen: %1 von %n Anhängen wurden in „%2“ gespeichert; die geschriebenen Dateien bleiben erhalten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attachments were saved under a new name, because files with other contents already had the names:</source>
        <translation>
            <numerusform>%n Anhang wurde unter einem neuen Namen gespeichert, weil eine Datei mit anderem Inhalt den Namen schon trug:</numerusform>
            <numerusform>%n Anhänge wurden unter neuen Namen gespeichert, weil Dateien mit anderem Inhalt die Namen schon trugen:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attachments were already in the folder with the same contents, so they were skipped.</source>
        <translation>
            <numerusform>%n Anhang lag schon mit gleichem Inhalt im Ordner und wurde daher übersprungen.</numerusform>
            <numerusform>%n Anhänge lagen schon mit gleichem Inhalt im Ordner und wurden daher übersprungen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 of %n attachments were not written.</source>
        <translation>
            <numerusform>%1 %2 von %n Anhang wurde nicht geschrieben.</numerusform>
            <numerusform>%1 %2 von %n Anhängen wurden nicht geschrieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 of %n messages were not written.</source>
        <translation>
            <numerusform>%1 %2 von %n Nachricht wurde nicht geschrieben.</numerusform>
            <numerusform>%1 %2 von %n Nachrichten wurden nicht geschrieben.</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Looking for mail ......</source>
        <translation>Suche nach Mail ......</translation>
    </message>
    <message numerus="yes">
        <source>Looking for mail: about %n min left</source>
        <translation>
            <numerusform>Suche nach Mail: noch etwa %n Minute</numerusform>
            <numerusform>Suche nach Mail: noch etwa %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Looking for mail: about %n s left</source>
        <translation>
            <numerusform>Suche nach Mail: noch etwa %n Sekunde</numerusform>
            <numerusform>Suche nach Mail: noch etwa %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>%1 wird gelesen</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Restoring</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Saving attachments</source>
        <translation>Anhänge werden gespeichert</translation>
    </message>
    <message>
        <source>Cancelling ......</source>
        <translation>Wird abgebrochen ......</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n attachments</source>
        <translation>
            <numerusform>%1: %2 von %n Anhang</numerusform>
            <numerusform>%1: %2 von %n Anhängen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n messages</source>
        <translation>
            <numerusform>%1: %2 von %n Nachricht</numerusform>
            <numerusform>%1: %2 von %n Nachrichten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, about %n min left</source>
        <translation>
            <numerusform>, noch etwa %n Minute</numerusform>
            <numerusform>, noch etwa %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, about %n s left</source>
        <translation>
            <numerusform>, noch etwa %n Sekunde</numerusform>
            <numerusform>, noch etwa %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Reading mail files</source>
        <translation>Mail-Dateien werden gelesen</translation>
    </message>
    <message numerus="yes">
        <source>Reading %1: %2 of %n mail files, %3 messages</source>
        <translation>
            <numerusform>%1 wird gelesen: %2 von %n Mail-Datei, %3 Nachrichten</numerusform>
            <numerusform>%1 wird gelesen: %2 von %n Mail-Dateien, %3 Nachrichten</numerusform>
        </translation>
    </message>
    <message>
        <source>The mail file %1 shrank from %2 to %3 bytes while it was read: the messages listed may not be the ones it holds now. Reload it.</source>
        <translation>Die Mail-Datei %1 ist beim Lesen von %2 auf %3 Bytes geschrumpft: Die aufgelisteten Nachrichten sind vielleicht nicht die, die sie jetzt enthält. Laden Sie sie neu.</translation>
    </message>
    <message>
        <source>The mail file changed since it was listed (Thunderbird may have compacted it). Reload it to see what it holds now.</source>
        <translation>Die Mail-Datei wurde geändert, seit sie aufgelistet wurde (vielleicht hat Thunderbird den Ordner komprimiert). Laden Sie sie neu, um zu sehen, was sie jetzt enthält.</translation>
    </message>
    <message>
        <source>The message at bytes %1 to %2 is no longer there whole: the file is now %3 bytes long (it was changed since it was listed).</source>
        <translation>Die Nachricht bei den Bytes %1 bis %2 ist nicht mehr vollständig vorhanden: Die Datei ist jetzt %3 Bytes lang (sie wurde geändert, seit sie aufgelistet wurde).</translation>
    </message>
    <message>
        <source>The message at bytes %1 to %2 could not be read.</source>
        <translation>Die Nachricht bei den Bytes %1 bis %2 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>It holds no message %1.</source>
        <translation>Sie enthält keine Nachricht %1.</translation>
    </message>
    <message>
        <source>The message at bytes %1 to %2 has changed since it was listed.</source>
        <translation>Die Nachricht bei den Bytes %1 bis %2 wurde geändert, seit sie aufgelistet wurde.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a message number or a range such as 12-20.</source>
        <translation>„%1“ ist weder eine Nachrichtennummer noch ein Bereich wie 12-20.</translation>
    </message>
    <message>
        <source>The range &quot;%1&quot; runs backwards.</source>
        <translation>Der Bereich „%1“ läuft rückwärts.</translation>
    </message>
    <message numerus="yes">
        <source>There is no message %1 in &quot;%2&quot;: it holds %n messages, numbered from 0.</source>
        <translation>
            <numerusform>Es gibt keine Nachricht %1 in „%2“: Die Datei enthält %n Nachricht, nummeriert ab 0.</numerusform>
            <numerusform>Es gibt keine Nachricht %1 in „%2“: Die Datei enthält %n Nachrichten, nummeriert ab 0.</numerusform>
        </translation>
    </message>
    <message>
        <source>The text could not be converted from its charset &quot;%1&quot;; it is shown as Windows-1252.</source>
        <translation>Der Text konnte nicht aus seinem Zeichensatz „%1“ umgewandelt werden; er wird als Windows-1252 angezeigt.</translation>
    </message>
    <message>
        <source>The text&apos;s charset &quot;%1&quot; is unknown; it is shown as UTF-8.</source>
        <translation>Der Zeichensatz „%1“ des Textes ist unbekannt; er wird als UTF-8 angezeigt.</translation>
    </message>
    <message>
        <source>The message could not be read whole, what follows is missing: %1</source>
        <translation>Die Nachricht konnte nicht vollständig gelesen werden, das Folgende fehlt: %1</translation>
    </message>
    <message numerus="yes">
        <source>The file %1 holds no separator line (&quot;From ...&quot;), so no message in it can be listed: its lines end in CR only (as old Mac OS mail programs wrote them). Its %n bytes lie in no message.</source>
        <translation>
            <numerusform>Die Datei %1 enthält keine Trennzeile („From ...“), daher lässt sich keine Nachricht darin auflisten: Ihre Zeilen enden nur mit CR (wie alte Mac-OS-Mail-Programme sie schrieben). Ihr %n Byte gehört zu keiner Nachricht.</numerusform>
            <numerusform>Die Datei %1 enthält keine Trennzeile („From ...“), daher lässt sich keine Nachricht darin auflisten: Ihre Zeilen enden nur mit CR (wie alte Mac-OS-Mail-Programme sie schrieben). Ihre %n Bytes gehören zu keiner Nachricht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file %1 holds no separator line (&quot;From ...&quot;), so no message in it can be listed: it starts with a header block, as a single message saved without a separator line (an .eml file) does. Its %n bytes lie in no message.</source>
        <translation>
            <numerusform>Die Datei %1 enthält keine Trennzeile („From ...“), daher lässt sich keine Nachricht darin auflisten: Sie beginnt mit Kopfzeilen, wie eine einzelne ohne Trennzeile gespeicherte Nachricht (eine .eml-Datei). Ihr %n Byte gehört zu keiner Nachricht.</numerusform>
            <numerusform>Die Datei %1 enthält keine Trennzeile („From ...“), daher lässt sich keine Nachricht darin auflisten: Sie beginnt mit Kopfzeilen, wie eine einzelne ohne Trennzeile gespeicherte Nachricht (eine .eml-Datei). Ihre %n Bytes gehören zu keiner Nachricht.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 The messages after it were not read.</source>
        <translation>%1 Die Nachrichten danach wurden nicht gelesen.</translation>
    </message>
    <message>
        <source>Row %1 is a fragment (bytes in no message, without a separator line): a mail folder holds whole messages only. Export it instead.</source>
        <translation>Zeile %1 ist ein Fragment (Bytes, die zu keiner Nachricht gehören, ohne Trennzeile): Ein Mail-Ordner enthält nur ganze Nachrichten. Exportieren Sie sie stattdessen.</translation>
    </message>
    <message>
        <source>it is %1 bytes long, not the %2 bytes written</source>
        <translation>er ist %1 Bytes lang, nicht die %2 geschriebenen Bytes</translation>
    </message>
    <message>
        <source>it reads as %1 messages, not the %2 written</source>
        <translation>er liest sich als %1 Nachrichten, nicht als die %2 geschriebenen</translation>
    </message>
    <message>
        <source>message %1 of it reads as bytes %2 to %3, not the bytes %4 to %5 it was written to</source>
        <translation>seine Nachricht %1 liest sich als die Bytes %2 bis %3, nicht als die Bytes %4 bis %5, in die sie geschrieben wurde</translation>
    </message>
    <message>
        <source>%1 The scan kept what it found in memory instead: no message is left out, but a large disk takes more memory.</source>
        <translation>%1 Der Suchlauf hat das Gefundene stattdessen im Arbeitsspeicher behalten: Keine Nachricht fehlt, aber eine große Festplatte braucht mehr Arbeitsspeicher.</translation>
    </message>
</context>
</TS>
