<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>quillmend-cli</name>
    <message>
        <source>With several mail files or --profile, the rows of all of them, in the order given (a profile&apos;s by account, then folder), with a last column, folder: the mail file&apos;s path below the profile&apos;s Mail or ImapMail folder, or the path as given; message numbers count on through the combined list.</source>
        <translation>Avec plusieurs fichiers de courrier ou --profile, les lignes de tous, dans l&apos;ordre donné (celles d&apos;un profil par compte, puis par dossier), avec une dernière colonne folder&#xa0;: le chemin du fichier de courrier sous le dossier Mail ou ImapMail du profil, ou le chemin tel qu&apos;il a été donné&#xa0;; les numéros des messages se suivent sur toute la liste réunie.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; see quillmend --help.</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»&#xa0;; voir quillmend --help.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; did you mean &apos;%2&apos;?</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»&#xa0;; vouliez-vous dire «&#xa0;%2&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Quillmend %1 - gets e-mail back out of Thunderbird mail files.</source>
        <translation>Quillmend %1 – récupère les e-mails des fichiers de courrier de Thunderbird.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Utilisation&#xa0;:</translation>
    </message>
    <message>
        <source>start the window</source>
        <translation>ouvrir la fenêtre</translation>
    </message>
    <message>
        <source>start the window with that mail file open</source>
        <translation>ouvrir la fenêtre avec ce fichier de courrier</translation>
    </message>
    <message>
        <source>what a command does</source>
        <translation>ce que fait une commande</translation>
    </message>
    <message>
        <source>Exit status: 0 all done, 1 some messages failed or a mail file could not be read fully (each named on stderr; of several mail files, the others are still done), 2 bad usage or the mail file cannot be opened. Mail files are only ever read.</source>
        <translation>Code de sortie&#xa0;: 0 tout est fait, 1 certains messages ont échoué ou un fichier de courrier n&apos;a pas pu être lu entièrement (chacun est indiqué sur stderr&#xa0;; s&apos;il y a plusieurs fichiers de courrier, les autres sont tout de même traités), 2 mauvaise utilisation ou le fichier de courrier ne peut pas être ouvert. Les fichiers de courrier sont seulement lus, jamais modifiés.</translation>
    </message>
    <message>
        <source>the existing folder to write the .eml files into</source>
        <translation>le dossier existant où écrire les fichiers .eml</translation>
    </message>
    <message>
        <source>Writes each selected message to FOLDER as RecoveredEmail&lt;number&gt;.eml, as the window&apos;s &quot;Export Selected&quot; does: never over another file (a taken name gets &quot; (2)&quot;), each file whole or not at all, all flushed to disk before the command ends. From several mail files (or --profile), &lt;number&gt; counts on through the combined list, as `list` numbers it.</source>
        <translation>Écrit chaque message sélectionné dans FOLDER sous le nom RecoveredEmail&lt;number&gt;.eml, comme le fait «&#xa0;Exporter la sélection&#xa0;» dans la fenêtre&#xa0;: jamais par-dessus un autre fichier (un nom déjà pris reçoit «&#xa0;(2)&#xa0;»), chaque fichier entier ou pas du tout, tout étant écrit sur le disque avant la fin de la commande. Depuis plusieurs fichiers de courrier (ou avec --profile), &lt;number&gt; se poursuit sur toute la liste réunie, comme `list` la numérote.</translation>
    </message>
    <message>
        <source>a folder to make the new mail file in, or the new mail file&apos;s name</source>
        <translation>un dossier où créer le nouveau fichier de courrier, ou le nom du nouveau fichier de courrier</translation>
    </message>
    <message>
        <source>Writes the selected messages into ONE new mail file that Thunderbird opens as a folder, their deleted flags cleared. Given a folder (such as a profile&apos;s &quot;Mail/Local Folders&quot;), the file is named after the mail file: &quot;Inbox (recovered)&quot;. It never replaces anything (&quot;Inbox (recovered) (2)&quot;), appears whole or not at all and is flushed to disk before the command ends. From several mail files (or --profile), the messages of all of them go into the one new file, named &quot;Recovered YYYY-MM-DD&quot; (today) in a folder given. Restart Thunderbird to see the new folder.</source>
        <translation>Écrit les messages sélectionnés dans UN nouveau fichier de courrier que Thunderbird ouvre comme un dossier, leur marque de suppression retirée. Si un dossier est donné (comme «&#xa0;Mail/Local Folders&#xa0;» d&apos;un profil, «&#xa0;Dossiers locaux&#xa0;» dans Thunderbird), le fichier est nommé d&apos;après le fichier de courrier&#xa0;: «&#xa0;Inbox (recovered)&#xa0;» pour le Courrier entrant. Il ne remplace jamais rien («&#xa0;Inbox (recovered) (2)&#xa0;»), apparaît entier ou pas du tout et est écrit sur le disque avant la fin de la commande. Depuis plusieurs fichiers de courrier (ou avec --profile), les messages de tous vont dans ce seul nouveau fichier, nommé «&#xa0;Recovered AAAA-MM-JJ&#xa0;» (la date du jour) dans un dossier donné. Redémarrez Thunderbird pour voir le nouveau dossier.</translation>
    </message>
    <message>
        <source>every mail file of the Thunderbird profile in PATH (below its Mail and ImapMail folders, with or without a .msf beside it) instead of MAILFILE; without PATH, the profile Thunderbird starts with</source>
        <translation>chaque fichier de courrier du profil Thunderbird dans PATH (sous ses dossiers Mail et ImapMail, avec ou sans .msf à côté) au lieu de MAILFILE&#xa0;; sans PATH, le profil avec lequel Thunderbird démarre</translation>
    </message>
    <message>
        <source>The keyword is empty.</source>
        <translation>Le mot-clé est vide.</translation>
    </message>
    <message>
        <source>the messages Thunderbird marks deleted (X-Mozilla-Status 0x0008 or X-Mozilla-Status2 0x00200000) but that are still in the file</source>
        <translation>les messages que Thunderbird marque comme supprimés (X-Mozilla-Status 0x0008 ou X-Mozilla-Status2 0x00200000) mais qui sont encore dans le fichier</translation>
    </message>
    <message>
        <source>the messages numbered so, e.g. 3,7,12-20 (numbers as `list` shows them, from 0, counting on through the combined list of several mail files), in that order</source>
        <translation>les messages portant ces numéros, p. ex. 3,7,12-20 (numéros tels que `list` les affiche, à partir de 0, comptés à la suite sur la liste réunie de plusieurs fichiers de courrier), dans cet ordre</translation>
    </message>
    <message>
        <source>every message</source>
        <translation>tous les messages</translation>
    </message>
    <message>
        <source>only messages whose body holds K, letters in any case</source>
        <translation>seulement les messages dont le corps contient K, sans tenir compte de la casse</translation>
    </message>
    <message>
        <source>look for K in the decoded text and decoded Subject, From and To</source>
        <translation>chercher K dans le texte décodé et dans les champs Sujet, De et À décodés</translation>
    </message>
    <message>
        <source>tsv (the default), csv (RFC 4180) or json (one object per line, with the raw header bytes in base64 and the message&apos;s offsets)</source>
        <translation>tsv (par défaut), csv (RFC 4180) ou json (un objet par ligne, avec les octets bruts des en-têtes en base64 et les positions du message dans le fichier)</translation>
    </message>
    <message>
        <source>Lists the messages whose body holds KEYWORD, letters in any case, as `list --keyword KEYWORD` does: for finding a mail when the folder that held it is not known.</source>
        <translation>Liste les messages dont le corps contient KEYWORD, sans tenir compte de la casse, comme le fait `list --keyword KEYWORD`&#xa0;: pour retrouver un message quand on ne sait pas dans quel dossier il se trouvait.</translation>
    </message>
    <message>
        <source>look for KEYWORD in the decoded text and decoded Subject, From and To</source>
        <translation>chercher KEYWORD dans le texte décodé et dans les champs Sujet, De et À décodés</translation>
    </message>
    <message>
        <source>tsv (the default), csv or json, as for `list`</source>
        <translation>tsv (par défaut), csv ou json, comme pour `list`</translation>
    </message>
    <message>
        <source>Say where to write: --to.</source>
        <translation>Indiquez où écrire&#xa0;: --to.</translation>
    </message>
    <message>
        <source>Selection (exactly one):</source>
        <translation>Sélection (exactement une)&#xa0;:</translation>
    </message>
    <message>
        <source>of those, only messages whose body holds K, letters in any case (as the window&apos;s filter)</source>
        <translation>parmi eux, seulement les messages dont le corps contient K, sans tenir compte de la casse (comme le filtre de la fenêtre)</translation>
    </message>
    <message>
        <source>look for K in the decoded text parts and the decoded Subject, From and To (as the window&apos;s &quot;Search decoded text&quot;)</source>
        <translation>chercher K dans les parties de texte décodées et dans les champs Sujet, De et À décodés (comme «&#xa0;Rechercher dans le texte décodé&#xa0;» dans la fenêtre)</translation>
    </message>
    <message>
        <source>a mail file whose messages count as &quot;in a mail file&quot;</source>
        <translation>un fichier de courrier dont les messages comptent comme «&#xa0;dans un fichier de courrier&#xa0;»</translation>
    </message>
    <message>
        <source>export the selected messages to FOLDER</source>
        <translation>exporter les messages sélectionnés dans FOLDER</translation>
    </message>
    <message>
        <source>Prints the mail files found in the folders and all folders below them (the fixed drives when no folder is given), one per line: each mail file beside its .msf summary file. A name holding a control character (a line break, an escape sequence) is printed quoted as $&apos;...&apos; with those bytes escaped.</source>
        <translation>Affiche les fichiers de courrier trouvés dans les dossiers et tous leurs sous-dossiers (sur les disques fixes si aucun dossier n&apos;est donné), un par ligne&#xa0;: chaque fichier de courrier à côté de son fichier de résumé .msf. Un nom contenant un caractère de contrôle (un saut de ligne, une séquence d&apos;échappement) est affiché sous la forme $&apos;...&apos; avec ces octets échappés.</translation>
    </message>
    <message>
        <source>No mail file given: name mail files or say --profile.</source>
        <translation>Aucun fichier de courrier donné&#xa0;: nommez des fichiers de courrier ou indiquez --profile.</translation>
    </message>
    <message>
        <source>Give mail files or --profile, not both.</source>
        <translation>Donnez des fichiers de courrier ou --profile, pas les deux.</translation>
    </message>
    <message>
        <source>Say which messages: --deleted, --numbers LIST or --all.</source>
        <translation>Indiquez quels messages&#xa0;: --deleted, --numbers LIST ou --all.</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot; for &quot;%2&quot;.</source>
        <translation>Option «&#xa0;%1&#xa0;» inconnue pour «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Give the folders before &quot;--&quot; or all after it.</source>
        <translation>Donnez les dossiers avant «&#xa0;--&#xa0;» ou tous après.</translation>
    </message>
    <message>
        <source>More than one source given.</source>
        <translation>Plus d&apos;une source donnée.</translation>
    </message>
    <message>
        <source>More than one mail file given.</source>
        <translation>Plus d&apos;un fichier de courrier donné.</translation>
    </message>
    <message>
        <source>The option %1 is given twice.</source>
        <translation>L&apos;option %1 est donnée deux fois.</translation>
    </message>
    <message>
        <source>The option %1 needs a value.</source>
        <translation>L&apos;option %1 nécessite une valeur.</translation>
    </message>
    <message>
        <source>Unknown format &quot;%1&quot;: say tsv, csv or json.</source>
        <translation>Format «&#xa0;%1&#xa0;» inconnu&#xa0;: indiquez tsv, csv ou json.</translation>
    </message>
    <message>
        <source>%1 needs %2.</source>
        <translation>%1 nécessite %2.</translation>
    </message>
    <message>
        <source>No keyword given.</source>
        <translation>Aucun mot-clé donné.</translation>
    </message>
    <message>
        <source>No disk image or device given.</source>
        <translation>Aucune image disque ni aucun périphérique donné.</translation>
    </message>
    <message>
        <source>Give only one of --deleted, --numbers and --all.</source>
        <translation>Donnez une seule des options --deleted, --numbers et --all.</translation>
    </message>
    <message>
        <source>See &quot;%1&quot;.</source>
        <translation>Voir «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>%1. See quillmend --help.</source>
        <translation>%1. Voir quillmend --help.</translation>
    </message>
    <message>
        <source>No command given. See quillmend --help.</source>
        <translation>Aucune commande donnée. Voir quillmend --help.</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;. See quillmend --help.</source>
        <translation>Option «&#xa0;%1&#xa0;» inconnue. Voir quillmend --help.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a command nor an existing file. See quillmend --help.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est ni une commande ni un fichier existant. Voir quillmend --help.</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes of %1 lie in no message (before the first separator line); they are listed as a fragment.</source>
        <translation>
            <numerusform>%n octet de %1 n&apos;appartient à aucun message (avant la première ligne de séparation)&#xa0;; il est listé comme fragment.</numerusform>
            <numerusform>%n octets de %1 n&apos;appartiennent à aucun message (avant la première ligne de séparation)&#xa0;; ils sont listés comme fragment.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes of %1 lie in no message (before the first separator line).</source>
        <translation>
            <numerusform>%n octet de %1 n&apos;appartient à aucun message (avant la première ligne de séparation).</numerusform>
            <numerusform>%n octets de %1 n&apos;appartiennent à aucun message (avant la première ligne de séparation).</numerusform>
        </translation>
    </message>
    <message>
        <source>message %1 was not searched whole (too many parts or header lines); a match in the rest is not found.</source>
        <translation>le message %1 n&apos;a pas été parcouru en entier (trop de parties ou de lignes d&apos;en-tête)&#xa0;; une correspondance dans le reste n&apos;est pas trouvée.</translation>
    </message>
    <message>
        <source>message %1 could not be searched: %2</source>
        <translation>le message %1 n&apos;a pas pu être parcouru&#xa0;: %2</translation>
    </message>
    <message>
        <source>No Thunderbird profile found in %1 (.thunderbird, Snap, Flatpak): give its folder, --profile PATH.</source>
        <translation>Aucun profil Thunderbird trouvé dans %1 (.thunderbird, Snap, Flatpak)&#xa0;: donnez son dossier, --profile PATH.</translation>
    </message>
    <message>
        <source>No mail file found in the profile &quot;%1&quot; (below its Mail and ImapMail folders).</source>
        <translation>Aucun fichier de courrier trouvé dans le profil «&#xa0;%1&#xa0;» (sous ses dossiers Mail et ImapMail).</translation>
    </message>
    <message numerus="yes">
        <source>There is no message %1: the %2 mail files hold %n messages, numbered from 0.</source>
        <translation>
            <numerusform>Il n&apos;y a pas de message %1&#xa0;: les %2 fichiers de courrier contiennent %n message, numéroté à partir de 0.</numerusform>
            <numerusform>Il n&apos;y a pas de message %1&#xa0;: les %2 fichiers de courrier contiennent %n messages, numérotés à partir de 0.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot write the list to the standard output.</source>
        <translation>Impossible d&apos;écrire la liste sur la sortie standard.</translation>
    </message>
    <message>
        <source>Thunderbird is running with the profile &quot;%1&quot;: restart it to see the new folder.</source>
        <translation>Thunderbird est ouvert avec le profil «&#xa0;%1&#xa0;»&#xa0;: redémarrez-le pour voir le nouveau dossier.</translation>
    </message>
    <message>
        <source>No message is selected: nothing was written.</source>
        <translation>Aucun message n&apos;est sélectionné&#xa0;: rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 Nothing was written.</source>
        <translation>%1 Rien n&apos;a été écrit.</translation>
    </message>
    <message numerus="yes">
        <source>Scanning %1%, %n messages found, %2</source>
        <translation>
            <numerusform>Analyse %1 %, %n message trouvé, %2</numerusform>
            <numerusform>Analyse %1 %, %n messages trouvés, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>could not read %n bytes at offset %1 of &quot;%2&quot;: skipped.</source>
        <translation>
            <numerusform>impossible de lire %n octet à la position %1 de «&#xa0;%2&#xa0;»&#xa0;: ignoré.</numerusform>
            <numerusform>impossible de lire %n octets à la position %1 de «&#xa0;%2&#xa0;»&#xa0;: ignorés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot start the window &quot;%1&quot;. %2</source>
        <translation>Impossible de lancer la fenêtre «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Lists the messages of a mail file, deleted ones included, in file order: number, status (deleted or normal), date, from, to, subject, decoded as the window shows them. A folder stored one file per message (holding cur/ and new/) lists its message files, by name, with a last column file.</source>
        <translation>Liste les messages d&apos;un fichier de courrier, supprimés compris, dans l&apos;ordre du fichier&#xa0;: numéro, état (deleted ou normal), date, De, À, Sujet, décodés comme la fenêtre les affiche. Un dossier qui range un fichier par message (avec cur/ et new/) liste ses fichiers de messages, par nom, avec une dernière colonne file.</translation>
    </message>
    <message>
        <source>Finds the messages left on a disk image (as dd or ddrescue write it) or a partition or disk (/dev/sdb1): mail of folders compacted or deleted in Thunderbird often stays on the disk until something overwrites it. SOURCE is only read. Each message is listed once, in the order found, as `list` lists a mail file, with the byte offset where it was found, how many copies were found, whether it ends at a damaged block (its rest may be lost), whether other versions of it were found, whether it was found as a message of a mail file or as a file of its own (kind), and whether the mail file given still holds it. With --to, the selected messages are exported as `export` does instead; with --restore-to, they are written into one new mail folder as `restore` does.</source>
        <translation>Trouve les messages restés sur une image disque (telle que dd ou ddrescue l&apos;écrivent), une partition ou un disque (/dev/sdb1)&#xa0;: le courrier des dossiers compactés ou supprimés dans Thunderbird reste souvent sur le disque jusqu&apos;à ce que quelque chose l&apos;écrase. SOURCE est seulement lu. Chaque message est listé une fois, dans l&apos;ordre où il a été trouvé, comme `list` liste un fichier de courrier, avec la position en octets où il a été trouvé, le nombre de copies trouvées, s&apos;il se termine sur un bloc endommagé (sa fin peut être perdue), si d&apos;autres versions ont été trouvées, s&apos;il a été trouvé comme message d&apos;un fichier de courrier ou comme fichier à part (kind) et si le fichier de courrier donné le contient encore. Avec --to, les messages sélectionnés sont exportés à la place, comme le fait `export`&#xa0;; avec --restore-to, ils sont écrits dans un nouveau dossier de courrier, comme le fait `restore`.</translation>
    </message>
    <message>
        <source>write the selected messages into one new mail folder in FOLDER (in a profile folder: its Mail/Local Folders), or into the new mail file named</source>
        <translation>écrire les messages sélectionnés dans un nouveau dossier de courrier dans FOLDER (dans un dossier de profil&#xa0;: son Mail/Local Folders), ou dans le nouveau fichier de courrier nommé</translation>
    </message>
    <message>
        <source>Say where to write: --restore-to.</source>
        <translation>Indiquez où écrire&#xa0;: --restore-to.</translation>
    </message>
    <message>
        <source>Selection, with --to or --restore-to (exactly one):</source>
        <translation>Sélection, avec --to ou --restore-to (exactement une)&#xa0;:</translation>
    </message>
    <message>
        <source>Give %1 or %2, not both.</source>
        <translation>Indiquez %1 ou %2, pas les deux.</translation>
    </message>
    <message>
        <source>A selection goes with --to or --restore-to: say where to write the messages.</source>
        <translation>Une sélection va avec --to ou --restore-to&#xa0;: indiquez où écrire les messages.</translation>
    </message>
    <message>
        <source>Name the command first: quillmend %1 .... See quillmend --help.</source>
        <translation>Indiquez d&apos;abord la commande&#xa0;: quillmend %1 .... Voir quillmend --help.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Read error at byte %1 of %2: %3.</source>
        <translation>Erreur de lecture à l&apos;octet %1 de %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The mail file &quot;%1&quot; has been replaced since its messages were listed (the mail client may have compacted it). Open it again to list its messages as they are now.</source>
        <translation>Le fichier de courrier «&#xa0;%1&#xa0;» a été remplacé depuis que ses messages ont été listés (le logiciel de messagerie l&apos;a peut-être compacté). Ouvrez-le de nouveau pour lister ses messages tels qu&apos;ils sont maintenant.</translation>
    </message>
    <message>
        <source>%1. Reading a disk or partition needs the right to read its device: run Quillmend as root (for example with sudo), or first copy the disk into an image file with dd or ddrescue and scan that image.</source>
        <translation>%1. Lire un disque ou une partition demande le droit de lire son périphérique&#xa0;: lancez Quillmend en tant que root (par exemple avec sudo), ou copiez d&apos;abord le disque dans un fichier image avec dd ou ddrescue et analysez cette image.</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot read the size of the disk or partition: %1.</source>
        <translation>Impossible de lire la taille du disque ou de la partition&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Cannot read the size of the file: %1.</source>
        <translation>Impossible de lire la taille du fichier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Cannot open a second handle on it: %1.</source>
        <translation>Impossible de l&apos;ouvrir une seconde fois&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot flush the files in folder &quot;%1&quot; to disk. %2</source>
        <translation>Impossible d&apos;écrire sur le disque les fichiers du dossier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;écrire le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>The folder was moved, removed or replaced while files were written into it &quot;%1&quot;. Nothing more is written there; the files written before stand in the folder that had this name when writing began.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» a été déplacé, supprimé ou remplacé pendant que des fichiers y étaient écrits. Plus rien n&apos;y est écrit&#xa0;; les fichiers écrits auparavant se trouvent dans le dossier qui portait ce nom au début de l&apos;écriture.</translation>
    </message>
    <message>
        <source>It is a symbolic link; choose the folder it points to.</source>
        <translation>C&apos;est un lien symbolique&#xa0;; choisissez le dossier vers lequel il pointe.</translation>
    </message>
    <message>
        <source>Cannot open folder &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le dossier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>The file is already closed.</source>
        <translation>Le fichier est déjà fermé.</translation>
    </message>
    <message>
        <source>Cannot write over bytes that were never written.</source>
        <translation>Impossible de réécrire des octets qui n&apos;ont jamais été écrits.</translation>
    </message>
    <message>
        <source>Cannot take back bytes that were never written.</source>
        <translation>Impossible de reprendre des octets qui n&apos;ont jamais été écrits.</translation>
    </message>
    <message>
        <source>Every name up to &quot;%1&quot; is taken.</source>
        <translation>Tous les noms jusqu&apos;à «&#xa0;%1&#xa0;» sont déjà pris.</translation>
    </message>
    <message>
        <source>Cannot create files in folder &quot;%1&quot;. %2</source>
        <translation>Impossible de créer des fichiers dans le dossier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... et %n autre.</numerusform>
            <numerusform>... et %n autres.</numerusform>
        </translation>
    </message>
    <message>
        <source>message %1: %2</source>
        <translation>message %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The files written to &quot;%1&quot; may not be safely on disk: flushing them failed. %2</source>
        <translation>Les fichiers écrits dans «&#xa0;%1&#xa0;» ne sont peut-être pas en sûreté sur le disque&#xa0;: leur écriture sur le disque a échoué. %2</translation>
    </message>
    <message>
        <source>The exported files in &quot;%1&quot; may not be safely on disk: flushing them to disk failed. %2</source>
        <translation>Les fichiers exportés dans «&#xa0;%1&#xa0;» ne sont peut-être pas en sûreté sur le disque&#xa0;: leur écriture sur le disque a échoué. %2</translation>
    </message>
    <message>
        <source>The new mail folder in &quot;%1&quot; may not be safely on disk: flushing it to disk failed. %2</source>
        <translation>Le nouveau dossier de courrier dans «&#xa0;%1&#xa0;» n&apos;est peut-être pas en sûreté sur le disque&#xa0;: son écriture sur le disque a échoué. %2</translation>
    </message>
    <message>
        <source>The saved attachments in &quot;%1&quot; may not be safely on disk: flushing them to disk failed. %2</source>
        <translation>Les pièces jointes enregistrées dans «&#xa0;%1&#xa0;» ne sont peut-être pas en sûreté sur le disque&#xa0;: leur écriture sur le disque a échoué. %2</translation>
    </message>
    <message>
        <source>Nothing new was written to &quot;%1&quot;.</source>
        <translation>Rien de nouveau n&apos;a été écrit dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n attachments were saved to &quot;%2&quot;.</source>
        <translation>
            <numerusform>%1 pièce jointe sur %n a été enregistrée dans «&#xa0;%2&#xa0;».</numerusform>
            <numerusform>%1 pièces jointes sur %n ont été enregistrées dans «&#xa0;%2&#xa0;».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n messages were exported to &quot;%2&quot;.</source>
        <translation>
            <numerusform>%1 message sur %n a été exporté dans «&#xa0;%2&#xa0;».</numerusform>
            <numerusform>%1 messages sur %n ont été exportés dans «&#xa0;%2&#xa0;».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n messages could not be exported to &quot;%2&quot;:</source>
        <translation>
            <numerusform>%1 message sur %n n&apos;a pas pu être exporté dans «&#xa0;%2&#xa0;»&#xa0;:</numerusform>
            <numerusform>%1 messages sur %n n&apos;ont pas pu être exportés dans «&#xa0;%2&#xa0;»&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>The rest were exported.</source>
        <translation>Les autres ont été exportés.</translation>
    </message>
    <message numerus="yes">
        <source>Export cancelled: %1 of %n messages were exported to &quot;%2&quot;; the files written are kept.</source>
        <translation>
            <numerusform>Exportation annulée&#xa0;: %1 message sur %n a été exporté dans «&#xa0;%2&#xa0;»&#xa0;; les fichiers écrits sont conservés.</numerusform>
            <numerusform>Exportation annulée&#xa0;: %1 messages sur %n ont été exportés dans «&#xa0;%2&#xa0;»&#xa0;; les fichiers écrits sont conservés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n messages were written under new names, because files with other contents already had their names:</source>
        <translation>
            <numerusform>%n message a été écrit sous un nouveau nom, car un fichier au contenu différent portait déjà son nom&#xa0;:</numerusform>
            <numerusform>%n messages ont été écrits sous de nouveaux noms, car des fichiers au contenu différent portaient déjà leurs noms&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n messages were already in the folder with the same contents and were left as they were.</source>
        <translation>
            <numerusform>%n message se trouvait déjà dans le dossier avec le même contenu et a été laissé tel quel.</numerusform>
            <numerusform>%n messages se trouvaient déjà dans le dossier avec le même contenu et ont été laissés tels quels.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Export cancelled: %1 of %n messages were exported to &quot;%2&quot;; the files written are kept and flushed.</source>
        <translation>
            <numerusform>Exportation annulée&#xa0;: %1 message sur %n a été exporté dans «&#xa0;%2&#xa0;»&#xa0;; les fichiers écrits sont conservés et écrits sur le disque.</numerusform>
            <numerusform>Exportation annulée&#xa0;: %1 messages sur %n ont été exportés dans «&#xa0;%2&#xa0;»&#xa0;; les fichiers écrits sont conservés et écrits sur le disque.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n messages exported to &quot;%2&quot;.</source>
        <translation>
            <numerusform>%1 message sur %n exporté dans «&#xa0;%2&#xa0;».</numerusform>
            <numerusform>%1 messages sur %n exportés dans «&#xa0;%2&#xa0;».</numerusform>
        </translation>
    </message>
    <message>
        <source>Written under a new name, another file had the name: %1</source>
        <translation>Écrit sous un nouveau nom, un autre fichier portait déjà ce nom&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n were already there with the same contents and were left as they were.</source>
        <translation>
            <numerusform>%n s&apos;y trouvait déjà avec le même contenu et a été laissé tel quel.</numerusform>
            <numerusform>%n s&apos;y trouvaient déjà avec le même contenu et ont été laissés tels quels.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n messages could not be restored into &quot;%2&quot;:</source>
        <translation>
            <numerusform>%1 message sur %n n&apos;a pas pu être restauré dans «&#xa0;%2&#xa0;»&#xa0;:</numerusform>
            <numerusform>%1 messages sur %n n&apos;ont pas pu être restaurés dans «&#xa0;%2&#xa0;»&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>The new mail folder &quot;%1&quot; does not read back as the messages restored: %2. It is kept for inspection; do not rely on it.</source>
        <translation>Le nouveau dossier de courrier «&#xa0;%1&#xa0;» ne se relit pas comme les messages restaurés&#xa0;: %2. Il est conservé pour examen&#xa0;; ne vous y fiez pas.</translation>
    </message>
    <message>
        <source>A mail folder with the very same messages is already there: &quot;%1&quot;. Nothing was written.</source>
        <translation>Un dossier de courrier contenant exactement les mêmes messages existe déjà&#xa0;: «&#xa0;%1&#xa0;». Rien n&apos;a été écrit.</translation>
    </message>
    <message numerus="yes">
        <source>Restore cancelled: %1 of %n messages were restored into the new mail folder &quot;%2&quot;; the messages written are kept.</source>
        <translation>
            <numerusform>Restauration annulée&#xa0;: %1 message sur %n a été restauré dans le nouveau dossier de courrier «&#xa0;%2&#xa0;»&#xa0;; les messages écrits sont conservés.</numerusform>
            <numerusform>Restauration annulée&#xa0;: %1 messages sur %n ont été restaurés dans le nouveau dossier de courrier «&#xa0;%2&#xa0;»&#xa0;; les messages écrits sont conservés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restore cancelled: %1 of %n messages were restored into the new mail folder &quot;%2&quot;; the messages written are kept and flushed.</source>
        <translation>
            <numerusform>Restauration annulée&#xa0;: %1 message sur %n a été restauré dans le nouveau dossier de courrier «&#xa0;%2&#xa0;»&#xa0;; les messages écrits sont conservés et écrits sur le disque.</numerusform>
            <numerusform>Restauration annulée&#xa0;: %1 messages sur %n ont été restaurés dans le nouveau dossier de courrier «&#xa0;%2&#xa0;»&#xa0;; les messages écrits sont conservés et écrits sur le disque.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n messages were restored into the new mail folder &quot;%2&quot;.</source>
        <translation>
            <numerusform>%1 message sur %n a été restauré dans le nouveau dossier de courrier «&#xa0;%2&#xa0;».</numerusform>
            <numerusform>%1 messages sur %n ont été restaurés dans le nouveau dossier de courrier «&#xa0;%2&#xa0;».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n messages restored into the mail folder &quot;%2&quot;.</source>
        <translation>
            <numerusform>%1 message sur %n restauré dans le dossier de courrier «&#xa0;%2&#xa0;».</numerusform>
            <numerusform>%1 messages sur %n restaurés dans le dossier de courrier «&#xa0;%2&#xa0;».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n attachments could not be saved:</source>
        <translation>
            <numerusform>%1 pièce jointe sur %n n&apos;a pas pu être enregistrée&#xa0;:</numerusform>
            <numerusform>%1 pièces jointes sur %n n&apos;ont pas pu être enregistrées&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saving cancelled: %1 of %n attachments were saved to &quot;%2&quot;; the files written are kept.</source>
        <translation>
            <numerusform>Enregistrement annulé&#xa0;: %1 pièce jointe sur %n a été enregistrée dans «&#xa0;%2&#xa0;»&#xa0;; les fichiers écrits sont conservés.</numerusform>
            <numerusform>Enregistrement annulé&#xa0;: %1 pièces jointes sur %n ont été enregistrées dans «&#xa0;%2&#xa0;»&#xa0;; les fichiers écrits sont conservés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attachments were saved under a new name, because files with other contents already had the names:</source>
        <translation>
            <numerusform>%n pièce jointe a été enregistrée sous un nouveau nom, car un fichier au contenu différent portait déjà ce nom&#xa0;:</numerusform>
            <numerusform>%n pièces jointes ont été enregistrées sous de nouveaux noms, car des fichiers au contenu différent portaient déjà ces noms&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attachments were already in the folder with the same contents, so they were skipped.</source>
        <translation>
            <numerusform>%n pièce jointe se trouvait déjà dans le dossier avec le même contenu, elle a donc été ignorée.</numerusform>
            <numerusform>%n pièces jointes se trouvaient déjà dans le dossier avec le même contenu, elles ont donc été ignorées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 of %n attachments were not written.</source>
        <translation>
            <numerusform>%1 %2 pièce jointe sur %n n&apos;a pas été écrite.</numerusform>
            <numerusform>%1 %2 pièces jointes sur %n n&apos;ont pas été écrites.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 of %n messages were not written.</source>
        <translation>
            <numerusform>%1 %2 message sur %n n&apos;a pas été écrit.</numerusform>
            <numerusform>%1 %2 messages sur %n n&apos;ont pas été écrits.</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Looking for mail ......</source>
        <translation>Recherche de courrier ......</translation>
    </message>
    <message numerus="yes">
        <source>Looking for mail: about %n min left</source>
        <translation>
            <numerusform>Recherche de courrier&#xa0;: environ %n min restante</numerusform>
            <numerusform>Recherche de courrier&#xa0;: environ %n min restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Looking for mail: about %n s left</source>
        <translation>
            <numerusform>Recherche de courrier&#xa0;: environ %n s restante</numerusform>
            <numerusform>Recherche de courrier&#xa0;: environ %n s restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lecture de %1</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Exportation</translation>
    </message>
    <message>
        <source>Restoring</source>
        <translation>Restauration</translation>
    </message>
    <message>
        <source>Saving attachments</source>
        <translation>Enregistrement des pièces jointes</translation>
    </message>
    <message>
        <source>Cancelling ......</source>
        <translation>Annulation ......</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n attachments</source>
        <translation>
            <numerusform>%1&#xa0;: %2 pièce jointe sur %n</numerusform>
            <numerusform>%1&#xa0;: %2 pièces jointes sur %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n messages</source>
        <translation>
            <numerusform>%1&#xa0;: %2 message sur %n</numerusform>
            <numerusform>%1&#xa0;: %2 messages sur %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, about %n min left</source>
        <translation>
            <numerusform>, environ %n min restante</numerusform>
            <numerusform>, environ %n min restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, about %n s left</source>
        <translation>
            <numerusform>, environ %n s restante</numerusform>
            <numerusform>, environ %n s restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Reading mail files</source>
        <translation>Lecture des fichiers de courrier</translation>
    </message>
    <message numerus="yes">
        <source>Reading %1: %2 of %n mail files, %3 messages</source>
        <translation>
            <numerusform>Lecture de %1&#xa0;: %2 fichier de courrier sur %n, %3 messages</numerusform>
            <numerusform>Lecture de %1&#xa0;: %2 fichiers de courrier sur %n, %3 messages</numerusform>
        </translation>
    </message>
    <message>
        <source>The mail file %1 shrank from %2 to %3 bytes while it was read: the messages listed may not be the ones it holds now. Reload it.</source>
        <translation>Le fichier de courrier %1 a diminué de %2 à %3 octets pendant sa lecture&#xa0;: les messages listés ne sont peut-être pas ceux qu&apos;il contient maintenant. Rechargez-le.</translation>
    </message>
    <message>
        <source>The mail file changed since it was listed (Thunderbird may have compacted it). Reload it to see what it holds now.</source>
        <translation>Le fichier de courrier a changé depuis qu&apos;il a été listé (Thunderbird l&apos;a peut-être compacté). Rechargez-le pour voir ce qu&apos;il contient maintenant.</translation>
    </message>
    <message>
        <source>The message at bytes %1 to %2 is no longer there whole: the file is now %3 bytes long (it was changed since it was listed).</source>
        <translation>Le message situé entre les octets %1 et %2 n&apos;y est plus en entier&#xa0;: le fichier fait maintenant %3 octets (il a changé depuis qu&apos;il a été listé).</translation>
    </message>
    <message>
        <source>The message at bytes %1 to %2 could not be read.</source>
        <translation>Le message situé entre les octets %1 et %2 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>It holds no message %1.</source>
        <translation>Il ne contient pas de message %1.</translation>
    </message>
    <message>
        <source>The message at bytes %1 to %2 has changed since it was listed.</source>
        <translation>Le message situé entre les octets %1 et %2 a changé depuis qu&apos;il a été listé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a message number or a range such as 12-20.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est ni un numéro de message ni une plage comme 12-20.</translation>
    </message>
    <message>
        <source>The range &quot;%1&quot; runs backwards.</source>
        <translation>La plage «&#xa0;%1&#xa0;» va à rebours.</translation>
    </message>
    <message numerus="yes">
        <source>There is no message %1 in &quot;%2&quot;: it holds %n messages, numbered from 0.</source>
        <translation>
            <numerusform>Il n&apos;y a pas de message %1 dans «&#xa0;%2&#xa0;»&#xa0;: il contient %n message, numéroté à partir de 0.</numerusform>
            <numerusform>Il n&apos;y a pas de message %1 dans «&#xa0;%2&#xa0;»&#xa0;: il contient %n messages, numérotés à partir de 0.</numerusform>
        </translation>
    </message>
    <message>
        <source>The text could not be converted from its charset &quot;%1&quot;; it is shown as Windows-1252.</source>
        <translation>Le texte n&apos;a pas pu être converti depuis son jeu de caractères «&#xa0;%1&#xa0;»&#xa0;; il est affiché en Windows-1252.</translation>
    </message>
    <message>
        <source>The text&apos;s charset &quot;%1&quot; is unknown; it is shown as UTF-8.</source>
        <translation>Le jeu de caractères «&#xa0;%1&#xa0;» du texte est inconnu&#xa0;; il est affiché en UTF-8.</translation>
    </message>
    <message>
        <source>The message could not be read whole, what follows is missing: %1</source>
        <translation>Le message n&apos;a pas pu être lu en entier, la suite manque&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>The file %1 holds no separator line (&quot;From ...&quot;), so no message in it can be listed: its lines end in CR only (as old Mac OS mail programs wrote them). Its %n bytes lie in no message.</source>
        <translation>
            <numerusform>Le fichier %1 ne contient aucune ligne de séparation («&#xa0;From ...&#xa0;»), aucun message ne peut donc y être listé&#xa0;: ses lignes se terminent par CR seul (comme les écrivaient les anciens logiciels de messagerie de Mac OS). Son %n octet n&apos;appartient à aucun message.</numerusform>
            <numerusform>Le fichier %1 ne contient aucune ligne de séparation («&#xa0;From ...&#xa0;»), aucun message ne peut donc y être listé&#xa0;: ses lignes se terminent par CR seul (comme les écrivaient les anciens logiciels de messagerie de Mac OS). Ses %n octets n&apos;appartiennent à aucun message.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file %1 holds no separator line (&quot;From ...&quot;), so no message in it can be listed: it starts with a header block, as a single message saved without a separator line (an .eml file) does. Its %n bytes lie in no message.</source>
        <translation>
            <numerusform>Le fichier %1 ne contient aucune ligne de séparation («&#xa0;From ...&#xa0;»), aucun message ne peut donc y être listé&#xa0;: il commence par un bloc d&apos;en-têtes, comme un message seul enregistré sans ligne de séparation (un fichier .eml). Son %n octet n&apos;appartient à aucun message.</numerusform>
            <numerusform>Le fichier %1 ne contient aucune ligne de séparation («&#xa0;From ...&#xa0;»), aucun message ne peut donc y être listé&#xa0;: il commence par un bloc d&apos;en-têtes, comme un message seul enregistré sans ligne de séparation (un fichier .eml). Ses %n octets n&apos;appartiennent à aucun message.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 The messages after it were not read.</source>
        <translation>%1 Les messages qui suivent n&apos;ont pas été lus.</translation>
    </message>
    <message>
        <source>Row %1 is a fragment (bytes in no message, without a separator line): a mail folder holds whole messages only. Export it instead.</source>
        <translation>La ligne %1 est un fragment (des octets hors de tout message, sans ligne de séparation)&#xa0;: un dossier de courrier ne contient que des messages entiers. Exportez-la plutôt.</translation>
    </message>
    <message>
        <source>it is %1 bytes long, not the %2 bytes written</source>
        <translation>il fait %1 octets, et non les %2 octets écrits</translation>
    </message>
    <message>
        <source>it reads as %1 messages, not the %2 written</source>
        <translation>il se lit comme %1 messages, et non les %2 écrits</translation>
    </message>
    <message>
        <source>message %1 of it reads as bytes %2 to %3, not the bytes %4 to %5 it was written to</source>
        <translation>son message %1 se lit comme les octets %2 à %3, et non les octets %4 à %5 où il a été écrit</translation>
    </message>
    <message>
        <source>%1 The scan kept what it found in memory instead: no message is left out, but a large disk takes more memory.</source>
        <translation>%1 L&apos;analyse a gardé ce qu&apos;elle a trouvé en mémoire à la place : aucun message ne manque, mais un grand disque demande plus de mémoire.</translation>
    </message>
</context>
</TS>
