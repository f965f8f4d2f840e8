<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>TBusyDialog</name>
    <message>
        <source>Please Wait.....</source>
        <translation>Veuillez patienter…</translation>
    </message>
    <message>
        <source>Please Wait ......</source>
        <translation>Veuillez patienter…</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>&amp;Keyword:</source>
        <translation>&amp;Mot-clé :</translation>
    </message>
    <message>
        <source>words in the messages&apos; text</source>
        <translation>mots dans le texte des messages</translation>
    </message>
    <message>
        <source>&amp;Deleted only</source>
        <translation>Supprimés &amp;uniquement</translation>
    </message>
    <message>
        <source>List only the messages whose status says deleted</source>
        <translation>N&apos;afficher que les messages marqués comme supprimés</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation>&amp;Ouvrir un fichier...</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Open a mail file</source>
        <translation>Ouvrir un fichier de courrier</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>Read the listed mail file again as it is now</source>
        <translation>Relire le fichier de courrier affiché tel qu&apos;il est maintenant</translation>
    </message>
    <message>
        <source>&amp;Auto Scan For Files</source>
        <translation>Recherche &amp;automatique des fichiers</translation>
    </message>
    <message>
        <source>Auto Scan For Files</source>
        <translation>Recherche automatique</translation>
    </message>
    <message>
        <source>Find the mail files on this computer&apos;s fixed drives</source>
        <translation>Chercher les fichiers de courrier sur les disques fixes de cet ordinateur</translation>
    </message>
    <message>
        <source>Check &amp;All Listed</source>
        <translation>Cocher &amp;tous les messages affichés</translation>
    </message>
    <message>
        <source>Quick Select All</source>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <source>Check every listed message</source>
        <translation>Cocher chaque message affiché</translation>
    </message>
    <message>
        <source>&amp;Uncheck All</source>
        <translation>&amp;Décocher tout</translation>
    </message>
    <message>
        <source>Quick Deselect All</source>
        <translation>Tout décocher</translation>
    </message>
    <message>
        <source>Uncheck every message</source>
        <translation>Décocher tous les messages</translation>
    </message>
    <message>
        <source>&amp;Export Selected...</source>
        <translation>&amp;Exporter la sélection...</translation>
    </message>
    <message>
        <source>Export Selected</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Write the checked messages to a folder, one file each</source>
        <translation>Écrire les messages cochés dans un dossier, un fichier par message</translation>
    </message>
    <message>
        <source>Restore As &amp;Mail Folder...</source>
        <translation>Res&amp;taurer comme dossier de courrier...</translation>
    </message>
    <message>
        <source>Restore As Mail Folder</source>
        <translation>Restaurer en dossier</translation>
    </message>
    <message>
        <source>Write the checked messages into a new mail folder Thunderbird can open</source>
        <translation>Écrire les messages cochés dans un nouveau dossier de courrier que Thunderbird peut ouvrir</translation>
    </message>
    <message>
        <source>&amp;Scan Disk Or Image...</source>
        <translation>Analyser un &amp;disque ou une image...</translation>
    </message>
    <message>
        <source>Scan Disk Or Image</source>
        <translation>Analyser un disque</translation>
    </message>
    <message>
        <source>Look for messages on a disk or disk image, deleted ones included</source>
        <translation>Chercher des messages sur un disque ou une image disque, y compris les messages supprimés</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Rechercher...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Quillmend Help</source>
        <translation>Aide de &amp;Quillmend</translation>
    </message>
    <message>
        <source>&amp;About Quillmend</source>
        <translation>À &amp;propos de Quillmend</translation>
    </message>
    <message>
        <source>O&amp;nly on disk</source>
        <translation>Dis&amp;que seul</translation>
    </message>
    <message>
        <source>Of a disk scan, list only the messages that no mail file in the tree holds</source>
        <translation>Pour un disque analysé, n&apos;afficher que les messages qu&apos;aucun fichier de courrier de l&apos;arborescence ne contient</translation>
    </message>
    <message>
        <source>Open &amp;Folder...</source>
        <translation>Ouvrir un doss&amp;ier...</translation>
    </message>
    <message>
        <source>Open a folder stored one file per message (cur, new)</source>
        <translation>Ouvrir un dossier qui enregistre chaque message dans un fichier distinct (cur, new)</translation>
    </message>
</context>
<context>
    <name>TProgressDialog</name>
    <message>
        <source>Please Wait Scanning File</source>
        <translation>Veuillez patienter – lecture du fichier</translation>
    </message>
    <message>
        <source>Please Wait ......</source>
        <translation>Veuillez patienter…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>quillmend::PreviewText</name>
    <message numerus="yes">
        <source>[... the mail file has become shorter since it was listed: only %1 of the %2 bytes of this body are still there]</source>
        <translation>
            <numerusform>[... le fichier de courrier a raccourci depuis sa lecture : il ne reste que %1 octet sur %2 de ce corps de message]</numerusform>
            <numerusform>[... le fichier de courrier a raccourci depuis sa lecture : il ne reste que %1 des %2 octets de ce corps de message]</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>[... %1 more bytes not shown; the export writes the whole message]</source>
        <translation>
            <numerusform>[... %1 octet de plus non affiché ; l&apos;exportation écrit le message entier]</numerusform>
            <numerusform>[... %1 octets de plus non affichés ; l&apos;exportation écrit le message entier]</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmend::ShowBatchReport</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>quillmend::ShowResultBox</name>
    <message>
        <source>Open &amp;Folder</source>
        <translation>&amp;Ouvrir le dossier</translation>
    </message>
</context>
<context>
    <name>quillmend::TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>quillmend::TAutoScanAction</name>
    <message>
        <source>Searching the fixed drives for mail files...</source>
        <translation>Recherche des fichiers de courrier sur les disques fixes…</translation>
    </message>
    <message>
        <source>Auto Scan For Files</source>
        <translation>Recherche automatique des fichiers</translation>
    </message>
    <message>
        <source>Reading the Thunderbird profile %1</source>
        <translation>Lecture du profil Thunderbird %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln mail files found; looking in %1</source>
        <comment>%1: the folder being searched</comment>
        <translation>
            <numerusform>%Ln fichier de courrier trouvé ; recherche dans %1</numerusform>
            <numerusform>%Ln fichiers de courrier trouvés ; recherche dans %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmend::TDiskScanAction</name>
    <message>
        <source>A disk image file...</source>
        <translation>Un fichier image disque...</translation>
    </message>
    <message>
        <source>Scan Disk Or Image</source>
        <translation>Analyser un disque ou une image</translation>
    </message>
    <message>
        <source>Disk or partition to look for mail on:</source>
        <translation>Disque ou partition où chercher du courrier :</translation>
    </message>
    <message>
        <source>Disk Image Or Device (*)</source>
        <comment>a file type; keep &quot;(*)&quot; as it stands</comment>
        <translation>Image disque ou périphérique (*)</translation>
    </message>
    <message>
        <source>%1: %2 partition</source>
        <comment>%2: its size</comment>
        <translation>%1 : partition de %2</translation>
    </message>
    <message>
        <source>%1: %2 partition &quot;%3&quot;</source>
        <comment>%2: its size; %3: its label</comment>
        <translation>%1 : partition de %2 « %3 »</translation>
    </message>
    <message>
        <source>%1: %2 removable disk</source>
        <comment>%2: its size</comment>
        <translation>%1 : disque amovible de %2</translation>
    </message>
    <message>
        <source>%1: %2 removable disk, %3</source>
        <comment>%2: its size; %3: its model</comment>
        <translation>%1 : disque amovible de %2, %3</translation>
    </message>
    <message>
        <source>%1: %2 disk</source>
        <comment>%2: its size</comment>
        <translation>%1 : disque de %2</translation>
    </message>
    <message>
        <source>%1: %2 disk, %3</source>
        <comment>%2: its size; %3: its model</comment>
        <translation>%1 : disque de %2, %3</translation>
    </message>
    <message>
        <source>Scanning Disk Or Image</source>
        <translation>Analyse du disque ou de l&apos;image</translation>
    </message>
    <message>
        <source>Looking for mail ......</source>
        <translation>Recherche de courrier…</translation>
    </message>
    <message numerus="yes">
        <source>Scan cancelled of &quot;%1&quot;: %Ln messages found, %2 only on disk, %3 end at a damaged block (%4 s)</source>
        <translation>
            <numerusform>Analyse de « %1 » annulée : %Ln message trouvé, %2 seulement sur le disque, %3 avec une fin endommagée (%4 s)</numerusform>
            <numerusform>Analyse de « %1 » annulée : %Ln messages trouvés, %2 seulement sur le disque, %3 avec une fin endommagée (%4 s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scanned &quot;%1&quot;: %Ln messages found, %2 only on disk, %3 end at a damaged block (%4 s)</source>
        <translation>
            <numerusform>« %1 » analysé : %Ln message trouvé, %2 seulement sur le disque, %3 avec une fin endommagée (%4 s)</numerusform>
            <numerusform>« %1 » analysé : %Ln messages trouvés, %2 seulement sur le disque, %3 avec une fin endommagée (%4 s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scan cancelled of &quot;%1&quot;: %Ln messages found, %2 only on disk, %3 end at a damaged block, %4 unreadable blocks skipped (%5 s)</source>
        <translation>
            <numerusform>Analyse de « %1 » annulée : %Ln message trouvé, %2 seulement sur le disque, %3 avec une fin endommagée, blocs illisibles ignorés : %4 (%5 s)</numerusform>
            <numerusform>Analyse de « %1 » annulée : %Ln messages trouvés, %2 seulement sur le disque, %3 avec une fin endommagée, blocs illisibles ignorés : %4 (%5 s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scanned &quot;%1&quot;: %Ln messages found, %2 only on disk, %3 end at a damaged block, %4 unreadable blocks skipped (%5 s)</source>
        <translation>
            <numerusform>« %1 » analysé : %Ln message trouvé, %2 seulement sur le disque, %3 avec une fin endommagée, blocs illisibles ignorés : %4 (%5 s)</numerusform>
            <numerusform>« %1 » analysé : %Ln messages trouvés, %2 seulement sur le disque, %3 avec une fin endommagée, blocs illisibles ignorés : %4 (%5 s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the listed mail files could not be read, so the messages they hold are not known: a message found on the disk that is also in one of them is shown as &quot;only on disk&quot;.
%1</source>
        <comment>%1: one line for each mail file not read</comment>
        <translation>
            <numerusform>%Ln des fichiers de courrier affichés n&apos;a pas pu être lu, ses messages sont donc inconnus : un message trouvé sur le disque qui s&apos;y trouve aussi est affiché comme « disque seul ».
%1</numerusform>
            <numerusform>%Ln des fichiers de courrier affichés n&apos;ont pas pu être lus, leurs messages sont donc inconnus : un message trouvé sur le disque qui se trouve aussi dans l&apos;un d&apos;eux est affiché comme « disque seul ».
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Found at byte %1</source>
        <translation>Trouvé à l&apos;octet %1</translation>
    </message>
    <message>
        <source>1 copy</source>
        <translation>1 copie</translation>
    </message>
    <message numerus="yes">
        <source>%Ln copies</source>
        <translation>
            <numerusform>%Ln copie</numerusform>
            <numerusform>%Ln copies</numerusform>
        </translation>
    </message>
    <message>
        <source>ends at a damaged block</source>
        <translation>se termine sur un bloc endommagé</translation>
    </message>
    <message>
        <source>other versions found</source>
        <translation>autres versions trouvées</translation>
    </message>
    <message>
        <source>header values cut at %1 bytes</source>
        <translation>valeurs d&apos;en-tête coupées à %1 octets</translation>
    </message>
    <message>
        <source>also in a mail file</source>
        <translation>aussi dans un fichier de courrier</translation>
    </message>
    <message>
        <source>only on disk</source>
        <translation>disque seul</translation>
    </message>
    <message>
        <source>%1 The scan kept what it found in memory instead: no message is left out.</source>
        <translation>%1 L&apos;analyse a gardé ce qu&apos;elle a trouvé en mémoire à la place : aucun message ne manque.</translation>
    </message>
</context>
<context>
    <name>quillmend::TExportAction</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>No message is checked. Check the messages to export (or press Quick Select All), then press Export Selected.</source>
        <translation>Aucun message n&apos;est coché. Cochez les messages à exporter (ou cliquez sur « Tout cocher »), puis cliquez sur « Exporter ».</translation>
    </message>
    <message>
        <source>Select Where To Save Recovered Emails</source>
        <translation>Choisir où enregistrer les courriels récupérés</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Cannot Write To Output Folder ,Please Select A Writeable Folder

%1</source>
        <comment>%1: why, as the system says it</comment>
        <translation>Impossible d&apos;écrire dans le dossier de destination. Veuillez choisir un dossier accessible en écriture.

%1</translation>
    </message>
    <message>
        <source>Please Wait Exporting Emails</source>
        <translation>Veuillez patienter – exportation des courriels</translation>
    </message>
    <message>
        <source>Please Wait Exporting Emails ......</source>
        <translation>Exportation des courriels…</translation>
    </message>
</context>
<context>
    <name>quillmend::TFilterAction</name>
    <message>
        <source>Please Wait Searching Decoded Text</source>
        <translation>Veuillez patienter – recherche dans le texte décodé</translation>
    </message>
    <message>
        <source>Please Wait Searching The Decoded Text Of The Messages ......</source>
        <translation>Recherche dans le texte décodé des messages…</translation>
    </message>
    <message numerus="yes">
        <source>Decoded search cancelled after %1 of %Ln messages: the matches found so far are listed</source>
        <translation>
            <numerusform>Recherche décodée annulée après %1 sur %Ln message : les résultats trouvés jusqu&apos;ici sont affichés</numerusform>
            <numerusform>Recherche décodée annulée après %1 sur %Ln messages : les résultats trouvés jusqu&apos;ici sont affichés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln messages could not be searched whole (too many parts or header lines): a match there may be missed</source>
        <translation>
            <numerusform>%Ln message n&apos;a pas pu être parcouru en entier (trop de parties ou de lignes d&apos;en-tête) : un résultat peut y manquer</numerusform>
            <numerusform>%Ln messages n&apos;ont pas pu être parcourus en entier (trop de parties ou de lignes d&apos;en-tête) : un résultat peut y manquer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln messages could not be read to search them: %1</source>
        <comment>%1: why the first could not be read</comment>
        <translation>
            <numerusform>%Ln message n&apos;a pas pu être lu pour la recherche : %1</numerusform>
            <numerusform>%Ln messages n&apos;ont pas pu être lus pour la recherche : %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmend::TFoundEmailsModel</name>
    <message>
        <source>%1 (account %2)
%3</source>
        <comment>%1: the folder; %2: its account; %3: the mail file</comment>
        <translation>%1 (compte %2)
%3</translation>
    </message>
    <message>
        <source>Found at byte %1 of the disk or image</source>
        <translation>Trouvé à l&apos;octet %1 du disque ou de l&apos;image</translation>
    </message>
    <message numerus="yes">
        <source>%Ln copies found; other versions of it are listed too</source>
        <translation>
            <numerusform>%Ln copie trouvée ; d&apos;autres versions sont aussi affichées</numerusform>
            <numerusform>%Ln copies trouvées ; d&apos;autres versions sont aussi affichées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln copies found</source>
        <translation>
            <numerusform>%Ln copie trouvée</numerusform>
            <numerusform>%Ln copies trouvées</numerusform>
        </translation>
    </message>
    <message>
        <source>A mail file in the tree still holds this message</source>
        <translation>Un fichier de courrier de l&apos;arborescence contient encore ce message</translation>
    </message>
    <message>
        <source>No mail file in the tree holds this message: it is only on the disk</source>
        <translation>Aucun fichier de courrier de l&apos;arborescence ne contient ce message : il n&apos;existe que sur le disque</translation>
    </message>
    <message>
        <source>The copy ends at a block that is not text: its end may be lost</source>
        <translation>La copie se termine sur un bloc qui n&apos;est pas du texte : sa fin est peut-être perdue</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Fragment</source>
        <translation>Fragment</translation>
    </message>
    <message>
        <source>Deleted</source>
        <comment>a message&apos;s status</comment>
        <translation>Supprimé</translation>
    </message>
    <message>
        <source>Item Num</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Sujet</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Where found</source>
        <translation>Trouvé à</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>Only on disk</source>
        <translation>Disque seul</translation>
    </message>
    <message>
        <source>Damaged end</source>
        <translation>Fin endommagée</translation>
    </message>
</context>
<context>
    <name>quillmend::THelpWindow</name>
    <message>
        <source>Quillmend Help</source>
        <translation>Aide de Quillmend</translation>
    </message>
</context>
<context>
    <name>quillmend::TMailFileTree</name>
    <message>
        <source>All mail files</source>
        <translation>Tous les fichiers de courrier</translation>
    </message>
    <message>
        <source>Every mail file found or opened</source>
        <translation>Tous les fichiers de courrier trouvés ou ouverts</translation>
    </message>
    <message>
        <source>%1
Only the folder&apos;s subfolders are listed: its own mail file was not found.</source>
        <comment>%1: the folder</comment>
        <translation>%1
Seuls les sous-dossiers de ce dossier sont affichés : son propre fichier de courrier est introuvable.</translation>
    </message>
    <message>
        <source>This mail file is gone: it was moved, renamed or deleted since it was listed.</source>
        <translation>Ce fichier de courrier n&apos;existe plus : il a été déplacé, renommé ou supprimé depuis sa lecture.</translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln deleted</source>
        <comment>%1: how many messages; %n: how many of them are deleted</comment>
        <translation>
            <numerusform>%1, %Ln supprimé</numerusform>
            <numerusform>%1, %Ln supprimés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln of them deleted</source>
        <comment>%1: &quot;1,234 messages&quot;</comment>
        <translation>
            <numerusform>%1, dont %Ln supprimé</numerusform>
            <numerusform>%1, dont %Ln supprimés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln messages</source>
        <translation>
            <numerusform>%Ln message</numerusform>
            <numerusform>%Ln messages</numerusform>
        </translation>
    </message>
    <message>
        <source>Disk Scans</source>
        <translation>Disques analysés</translation>
    </message>
    <message>
        <source>The disks and images scanned since Quillmend started</source>
        <translation>Les disques et images analysés depuis le lancement de Quillmend</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Courrier entrant</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Envoyés</translation>
    </message>
    <message>
        <source>Drafts</source>
        <translation>Brouillons</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Archives</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>Junk</source>
        <translation>Indésirables</translation>
    </message>
    <message>
        <source>Unsent Messages</source>
        <translation>Messages en attente</translation>
    </message>
    <message>
        <source>Local Folders</source>
        <translation>Dossiers locaux</translation>
    </message>
</context>
<context>
    <name>quillmend::TMailFilesAction</name>
    <message>
        <source>Reading Mail Files</source>
        <translation>Lecture des fichiers de courrier</translation>
    </message>
    <message>
        <source>Reading mail files ......</source>
        <translation>Lecture des fichiers de courrier…</translation>
    </message>
    <message>
        <source>%1: not read: %2</source>
        <translation>%1 : non lu : %2</translation>
    </message>
    <message>
        <source>%1: read in part, the messages before the error are listed: %2</source>
        <translation>%1 : lu en partie, les messages précédant l&apos;erreur sont affichés : %2</translation>
    </message>
    <message>
        <source>%1: no message listed: %2</source>
        <translation>%1 : aucun message affiché : %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln mail files</source>
        <translation>
            <numerusform>%Ln fichier de courrier</numerusform>
            <numerusform>%Ln fichiers de courrier</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after %1 of %2: %Ln messages listed; %3 could not be read whole</source>
        <comment>%2: &quot;3 mail files&quot;; %3: how many of the mail files</comment>
        <translation>
            <numerusform>Annulé après %1 sur %2 : %Ln message affiché ; lecture incomplète pour %3 des fichiers</numerusform>
            <numerusform>Annulé après %1 sur %2 : %Ln messages affichés ; lecture incomplète pour %3 des fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after %1 of %2: %Ln messages listed</source>
        <comment>%2: &quot;3 mail files&quot;</comment>
        <translation>
            <numerusform>Annulé après %1 sur %2 : %Ln message affiché</numerusform>
            <numerusform>Annulé après %1 sur %2 : %Ln messages affichés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln messages of %1 loaded in %2 s; %3 could not be read whole</source>
        <comment>%1: &quot;3 mail files&quot;; %3: how many of the mail files</comment>
        <translation>
            <numerusform>%Ln message de %1 chargé en %2 s ; lecture incomplète pour %3 des fichiers</numerusform>
            <numerusform>%Ln messages de %1 chargés en %2 s ; lecture incomplète pour %3 des fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln messages of %1 loaded in %2 s</source>
        <comment>%1: &quot;3 mail files&quot;</comment>
        <translation>
            <numerusform>%Ln message de %1 chargé en %2 s</numerusform>
            <numerusform>%Ln messages de %1 chargés en %2 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the %1 mail files could not be read whole; the messages of the others are listed.
%2</source>
        <comment>%1: how many mail files were listed; %2: one line for each file not read whole</comment>
        <translation>
            <numerusform>%Ln des %1 fichiers de courrier n&apos;a pas pu être lu en entier ; les messages des autres sont affichés.
%2</numerusform>
            <numerusform>%Ln des %1 fichiers de courrier n&apos;ont pas pu être lus en entier ; les messages des autres sont affichés.
%2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmend::TMainWindow</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Quillmend %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Gets e-mail back out of Thunderbird mail files, deleted messages included. It only reads mail files and disks, and writes new files only where you ask.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;Built with Qt %3 (running on Qt %4), %5.&lt;/p&gt;</source>
        <comment>%2: the license; %5: the libraries</comment>
        <translation>&lt;p&gt;&lt;b&gt;Quillmend %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Récupère le courrier des fichiers de courrier de Thunderbird, messages supprimés compris. Il ne fait que lire les fichiers de courrier et les disques, et n&apos;écrit de nouveaux fichiers que là où vous le demandez.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;Compilé avec Qt %3 (exécuté avec Qt %4), %5.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Cocher</translation>
    </message>
    <message>
        <source>&amp;Uncheck</source>
        <translation>&amp;Décocher</translation>
    </message>
    <message>
        <source>Cop&amp;y Rows</source>
        <translation>Cop&amp;ier les lignes</translation>
    </message>
    <message>
        <source>Copy &amp;From</source>
        <translation>Copier l&apos;e&amp;xpéditeur</translation>
    </message>
    <message>
        <source>Copy &amp;Subject</source>
        <translation>Copier le &amp;sujet</translation>
    </message>
    <message>
        <source>Show Mail File In Fol&amp;der</source>
        <translation>Afficher le fichier de courrier dans son d&amp;ossier</translation>
    </message>
    <message>
        <source>&amp;List Messages</source>
        <translation>&amp;Afficher les messages</translation>
    </message>
    <message>
        <source>&amp;Remove From Tree</source>
        <translation>&amp;Retirer de l&apos;arborescence</translation>
    </message>
    <message>
        <source>Take the mail files of this node out of the tree; the files stay as they are</source>
        <translation>Retirer de l&apos;arborescence les fichiers de courrier de ce nœud ; les fichiers eux-mêmes restent intacts</translation>
    </message>
    <message>
        <source>&amp;Search decoded text</source>
        <translation>Texte dé&amp;codé</translation>
    </message>
    <message>
        <source>Match the keyword in the decoded text of each message (quoted-printable, base64, any charset) and in its decoded Subject, From and To; slower than the search of the raw bytes</source>
        <translation>Chercher le mot-clé dans le texte décodé de chaque message (quoted-printable, base64, tout jeu de caractères) et dans ses champs Sujet, De et À décodés ; plus lent que la recherche dans les octets bruts</translation>
    </message>
    <message>
        <source>Sea&amp;rch:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>sender, recipient or subject (Ctrl+F)</source>
        <translation>expéditeur, destinataire ou sujet (Ctrl+F)</translation>
    </message>
    <message>
        <source>Shows the listed messages whose From, To or Subject holds every word typed, letters in any case, as you type</source>
        <translation>Filtre, au fil de la saisie, les messages affichés : ceux dont l&apos;expéditeur, le destinataire ou le sujet contient chacun des mots tapés, sans tenir compte de la casse</translation>
    </message>
    <message>
        <source>Dated fro&amp;m</source>
        <translation>Da&amp;tés du</translation>
    </message>
    <message>
        <source>Only messages dated on or after this day</source>
        <translation>Seulement les messages datés de ce jour ou après</translation>
    </message>
    <message>
        <source>t&amp;o</source>
        <translation>&amp;jusqu&apos;au</translation>
    </message>
    <message>
        <source>Only messages dated on or before this day</source>
        <translation>Seulement les messages datés de ce jour ou avant</translation>
    </message>
    <message>
        <source>About Quillmend</source>
        <translation>À propos de Quillmend</translation>
    </message>
    <message>
        <source>Mail File Gone</source>
        <translation>Fichier de courrier disparu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is gone: it was moved, renamed or deleted since it was listed. Its node stays greyed in the tree; open the mail file where it is now with Open File.</source>
        <translation>« %1 » n&apos;existe plus : il a été déplacé, renommé ou supprimé depuis sa lecture. Son nœud reste grisé dans l&apos;arborescence ; ouvrez le fichier de courrier là où il se trouve maintenant avec « Ouvrir un fichier ».</translation>
    </message>
    <message>
        <source>No mail file is in the tree yet: press Auto Scan For Files or Open File first.</source>
        <translation>L&apos;arborescence ne contient encore aucun fichier de courrier : cliquez d&apos;abord sur « Recherche automatique » ou « Ouvrir un fichier ».</translation>
    </message>
    <message>
        <source>Reading of the mail files cancelled: the list is as it was.</source>
        <translation>Lecture des fichiers de courrier annulée : la liste est inchangée.</translation>
    </message>
    <message>
        <source>Scan of &quot;%1&quot; cancelled: the list is as it was.</source>
        <translation>Lecture de « %1 » annulée : la liste est inchangée.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no messages: it is empty or not a mail file. Open the mail file itself, the one without .msf.</source>
        <translation>« %1 » ne contient aucun message : il est vide ou ce n&apos;est pas un fichier de courrier. Ouvrez le fichier de courrier lui-même, celui sans .msf.</translation>
    </message>
    <message>
        <source>No messages found before the read error</source>
        <translation>Aucun message trouvé avant l&apos;erreur de lecture</translation>
    </message>
    <message numerus="yes">
        <source>Loaded in %1 s; %2 bytes of the file lie in no message</source>
        <translation>
            <numerusform>Chargé en %1 s ; %2 octet du fichier n&apos;appartient à aucun message</numerusform>
            <numerusform>Chargé en %1 s ; %2 octets du fichier n&apos;appartiennent à aucun message</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes of the file lie in no message</source>
        <translation>
            <numerusform>%1 octet du fichier n&apos;appartient à aucun message</numerusform>
            <numerusform>%1 octets du fichier n&apos;appartiennent à aucun message</numerusform>
        </translation>
    </message>
    <message>
        <source>Loaded in %1 s</source>
        <translation>Chargé en %1 s</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>the selected message</source>
        <translation>le message sélectionné</translation>
    </message>
    <message numerus="yes">
        <source>the %Ln selected messages</source>
        <translation>
            <numerusform>le %Ln message sélectionné</numerusform>
            <numerusform>les %Ln messages sélectionnés</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Selected</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>No message is checked. Export the selected message?</source>
        <translation>Aucun message n&apos;est coché. Exporter le message sélectionné ?</translation>
    </message>
    <message numerus="yes">
        <source>No message is checked. Export the %Ln selected messages?</source>
        <translation>
            <numerusform>Aucun message n&apos;est coché. Exporter le %Ln message sélectionné ?</numerusform>
            <numerusform>Aucun message n&apos;est coché. Exporter les %Ln messages sélectionnés ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>all %Ln listed messages</source>
        <translation>
            <numerusform>le %Ln message affiché</numerusform>
            <numerusform>tous les %Ln messages affichés</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore As Mail Folder</source>
        <translation>Restaurer comme dossier de courrier</translation>
    </message>
    <message>
        <source>No message is checked. Restore:</source>
        <translation>Aucun message n&apos;est coché. Restaurer :</translation>
    </message>
    <message>
        <source>Scan Disk Or Image</source>
        <translation>Analyser un disque ou une image</translation>
    </message>
    <message>
        <source>%1

The list stays as it was, marked as out of date. Press F5 (File &gt; Reload) to read the mail file again.</source>
        <comment>%1: what changed in the mail file</comment>
        <translation>%1

La liste reste inchangée et est marquée comme périmée. Appuyez sur F5 (Fichier &gt; Recharger) pour relire le fichier de courrier.</translation>
    </message>
    <message>
        <source>%1

Its messages were not searched, so none of them is listed; it is marked as out of date. Press F5 (File &gt; Reload) to read the mail files again.</source>
        <comment>%1: why a mail file was not searched</comment>
        <translation>%1

Ses messages n&apos;ont pas été parcourus, aucun n&apos;est donc affiché ; il est marqué comme périmé. Appuyez sur F5 (Fichier &gt; Recharger) pour relire les fichiers de courrier.</translation>
    </message>
    <message>
        <source>Changed or gone since listed: %1 (its messages are not shown). Press F5 to reload.</source>
        <translation>Modifié ou disparu depuis la lecture : %1 (ses messages ne sont pas affichés). Appuyez sur F5 pour recharger.</translation>
    </message>
    <message>
        <source>Search shows %1 of %2 listed (still reading %3)</source>
        <translation>Recherche : %1 sur %2 affichés (encore %3 à lire)</translation>
    </message>
    <message>
        <source>Search shows %1 of %2 listed</source>
        <translation>Recherche : %1 sur %2 affichés</translation>
    </message>
    <message numerus="yes">
        <source>Keyword &quot;%1&quot;: %Ln matches</source>
        <translation>
            <numerusform>Mot-clé « %1 » : %Ln résultat</numerusform>
            <numerusform>Mot-clé « %1 » : %Ln résultats</numerusform>
        </translation>
    </message>
    <message>
        <source>The mail file changed or is gone since it was listed. Press F5 to reload it.</source>
        <translation>Le fichier de courrier a été modifié ou a disparu depuis sa lecture. Appuyez sur F5 pour le recharger.</translation>
    </message>
    <message>
        <source>Open a folder stored one file per message (cur, new)</source>
        <translation>Ouvrir un dossier qui enregistre chaque message dans un fichier distinct (cur, new)</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir un dossier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder stored one file per message: such a folder holds the folders cur and new. Open a mail file with Open File.</source>
        <translation>« %1 » n’est pas un dossier qui enregistre chaque message dans un fichier distinct : un tel dossier contient les dossiers cur et new. Ouvrez un fichier de courrier avec « Ouvrir un fichier ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no message files in cur or new.</source>
        <translation>« %1 » ne contient aucun fichier de message dans cur ni dans new.</translation>
    </message>
</context>
<context>
    <name>quillmend::TMessageView</name>
    <message numerus="yes">
        <source>[... %1 more bytes not shown]</source>
        <translation>
            <numerusform>[... %1 octet de plus non affiché]</numerusform>
            <numerusform>[... %1 octets de plus non affichés]</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;b&gt;%1:&lt;/b&gt; %2&lt;br&gt;</source>
        <comment>a header field&apos;s name and its value</comment>
        <translation>&lt;b&gt;%1 :&lt;/b&gt; %2&lt;br&gt;</translation>
    </message>
    <message numerus="yes">
        <source>[... %1 more bytes of the header block not shown]</source>
        <translation>
            <numerusform>[... %1 octet de plus de l&apos;en-tête non affiché]</numerusform>
            <numerusform>[... %1 octets de plus de l&apos;en-tête non affichés]</numerusform>
        </translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Remote content is not loaded.</source>
        <translation>Le contenu distant n&apos;est pas chargé.</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Pièce jointe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Save All Attachments...</source>
        <translation>Enregistrer toutes les pièces jointes...</translation>
    </message>
    <message>
        <source>Save Attachment</source>
        <translation>Enregistrer la pièce jointe</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Cc</source>
        <translation>Cc</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Sujet</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Date : %1</translation>
    </message>
    <message>
        <source>A file of that name exists already; the attachment was saved as &quot;%1&quot;.</source>
        <translation>Un fichier de ce nom existe déjà ; la pièce jointe a été enregistrée sous « %1 ».</translation>
    </message>
    <message>
        <source>Save All Attachments</source>
        <translation>Enregistrer toutes les pièces jointes</translation>
    </message>
    <message>
        <source>Saving Attachments</source>
        <translation>Enregistrement des pièces jointes</translation>
    </message>
</context>
<context>
    <name>quillmend::TOpenAction</name>
    <message>
        <source>Open MSF File</source>
        <translation>Ouvrir un fichier MSF</translation>
    </message>
    <message>
        <source>Thunderbird Mail File (*)</source>
        <comment>a file type; keep &quot;(*)&quot; as it stands</comment>
        <translation>Fichier de courrier Thunderbird (*)</translation>
    </message>
    <message>
        <source>Reading &quot;%1&quot; (%2): %3%</source>
        <translation>Lecture de «&#xa0;%1&#xa0;» (%2)&#xa0;: %3&#xa0;%</translation>
    </message>
    <message>
        <source>Reading &quot;%1&quot; (%2): %3%, about %4 min left</source>
        <translation>Lecture de «&#xa0;%1&#xa0;» (%2)&#xa0;: %3&#xa0;%, encore environ %4&#xa0;min</translation>
    </message>
    <message>
        <source>Reading &quot;%1&quot; (%2): %3%, about %4 s left</source>
        <translation>Lecture de «&#xa0;%1&#xa0;» (%2)&#xa0;: %3&#xa0;%, encore environ %4&#xa0;s</translation>
    </message>
</context>
<context>
    <name>quillmend::TProgressDialog</name>
    <message>
        <source>Cancelling ......</source>
        <translation>Annulation…</translation>
    </message>
</context>
<context>
    <name>quillmend::TRestoreAction</name>
    <message>
        <source>Thunderbird is running: do not compact folders there now, compacting destroys the deleted mail this program can still see.</source>
        <translation>Thunderbird est en cours d&apos;exécution : n&apos;y compactez pas de dossiers maintenant, le compactage détruit le courrier supprimé que ce programme peut encore voir.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>No message is listed: open a mail file first, then restore its messages.</source>
        <translation>Aucun message n&apos;est affiché : ouvrez d&apos;abord un fichier de courrier, puis restaurez ses messages.</translation>
    </message>
    <message>
        <source>Restore As Mail Folder</source>
        <translation>Restaurer comme dossier de courrier</translation>
    </message>
    <message numerus="yes">
        <source>No message is checked. Restore all %Ln listed messages?</source>
        <translation>
            <numerusform>Aucun message n&apos;est coché. Restaurer le %Ln message affiché ?</numerusform>
            <numerusform>Aucun message n&apos;est coché. Restaurer les %Ln messages affichés ?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (Thunderbird profile &quot;%2&quot;, Thunderbird is running)</source>
        <comment>%1: the profile&apos;s Local Folders; %2: the profile&apos;s name</comment>
        <translation>%1 (profil Thunderbird « %2 », Thunderbird est en cours d&apos;exécution)</translation>
    </message>
    <message>
        <source>%1 (Thunderbird profile &quot;%2&quot;)</source>
        <comment>%1: the profile&apos;s Local Folders; %2: the profile&apos;s name</comment>
        <translation>%1 (profil Thunderbird « %2 »)</translation>
    </message>
    <message>
        <source>Other folder...</source>
        <translation>Autre dossier...</translation>
    </message>
    <message>
        <source>Put the recovered mail folder into:</source>
        <translation>Placer le dossier de courrier récupéré dans :</translation>
    </message>
    <message>
        <source>Select Where To Restore The Mail Folder</source>
        <translation>Choisir où restaurer le dossier de courrier</translation>
    </message>
    <message>
        <source>Please Wait Restoring Emails</source>
        <translation>Veuillez patienter – restauration des courriels</translation>
    </message>
    <message>
        <source>Please Wait Restoring Emails ......</source>
        <translation>Restauration des courriels…</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>%1 Nothing was written.</source>
        <comment>%1: what failed</comment>
        <translation>%1 Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Thunderbird is running with this profile: restart Thunderbird to show the new folder.</source>
        <translation>Thunderbird est en cours d&apos;exécution avec ce profil : redémarrez Thunderbird pour voir le nouveau dossier.</translation>
    </message>
</context>
<context>
    <name>quillmend::TWindowStatus</name>
    <message>
        <source>%1 listed / %2 in file / %3 checked / %4 deleted</source>
        <comment>the status bar&apos;s counts of messages</comment>
        <translation>Affichés : %1 / dans le fichier : %2 / cochés : %3 / supprimés : %4</translation>
    </message>
    <message numerus="yes">
        <source>%1 listed / %2 in %Ln files / %3 checked / %4 deleted</source>
        <comment>the status bar&apos;s counts of messages</comment>
        <translation>
            <numerusform>Affichés : %1 / dans %Ln fichier : %2 / cochés : %3 / supprimés : %4</numerusform>
            <numerusform>Affichés : %1 / dans %Ln fichiers : %2 / cochés : %3 / supprimés : %4</numerusform>
        </translation>
    </message>
</context>
</TS>
