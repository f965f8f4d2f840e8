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
        <source>&amp;Only on disk</source>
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
    <name>quillmend::TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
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
    <name>quillmend::TMainWindow</name>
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
    <name>quillmend::TProgressDialog</name>
    <message>
        <source>Cancelling ......</source>
        <translation>Annulation…</translation>
    </message>
</context>
</TS>
