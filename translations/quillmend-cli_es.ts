<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>quillmend-cli</name>
    <message>
        <source>With several mail files or --profile, the rows of all of them, in the order given (a profile&apos;s by account, then folder), with a last column, folder: the mail file&apos;s path below the profile&apos;s Mail or ImapMail folder, or the path as given; message numbers count on through the combined list.</source>
        <translation>Con varios archivos de correo o --profile, las filas de todos ellos, en el orden dado (las de un perfil, por cuenta y luego por carpeta), con una última columna folder: la ruta del archivo de correo bajo la carpeta Mail o ImapMail del perfil, o la ruta tal como se dio; los números de mensaje siguen contando a lo largo de la lista conjunta.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; see quillmend --help.</source>
        <translation>comando desconocido «%1»; consulte quillmend --help.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; did you mean &apos;%2&apos;?</source>
        <translation>comando desconocido «%1»; ¿quiso decir «%2»?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>«%1» no es una carpeta.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Quillmend %1 - gets e-mail back out of Thunderbird mail files.</source>
        <translation>Quillmend %1: recupera el correo electrónico de los archivos de correo de Thunderbird.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>start the window</source>
        <translation>abrir la ventana</translation>
    </message>
    <message>
        <source>start the window with that mail file open</source>
        <translation>abrir la ventana con ese archivo de correo abierto</translation>
    </message>
    <message>
        <source>what a command does</source>
        <translation>qué hace un comando</translation>
    </message>
    <message>
        <source>Exit status: 0 all done, 1 some messages failed or a mail file could not be read fully (each named on stderr; of several mail files, the others are still done), 2 bad usage or the mail file cannot be opened. Mail files are only ever read.</source>
        <translation>Estado de salida: 0 todo hecho, 1 algunos mensajes fallaron o un archivo de correo no se pudo leer entero (cada uno se indica en stderr; con varios archivos de correo, los demás se procesan igualmente), 2 uso incorrecto o el archivo de correo no se puede abrir. Los archivos de correo solo se leen, nunca se modifican.</translation>
    </message>
    <message>
        <source>the existing folder to write the .eml files into</source>
        <translation>la carpeta existente en la que escribir los archivos .eml</translation>
    </message>
    <message>
        <source>Writes each selected message to FOLDER as RecoveredEmail&lt;number&gt;.eml, as the window&apos;s &quot;Export Selected&quot; does: never over another file (a taken name gets &quot; (2)&quot;), each file whole or not at all, all flushed to disk before the command ends. From several mail files (or --profile), &lt;number&gt; counts on through the combined list, as `list` numbers it.</source>
        <translation>Escribe cada mensaje seleccionado en FOLDER como RecoveredEmail&lt;number&gt;.eml, como hace «Exportar seleccionados» en la ventana: nunca sobre otro archivo (a un nombre ya usado se le añade « (2)»), cada archivo entero o nada, todo escrito en disco antes de que termine el comando. Desde varios archivos de correo (o con --profile), &lt;number&gt; sigue contando a lo largo de la lista conjunta, tal como la numera `list`.</translation>
    </message>
    <message>
        <source>a folder to make the new mail file in, or the new mail file&apos;s name</source>
        <translation>una carpeta en la que crear el nuevo archivo de correo, o el nombre del nuevo archivo de correo</translation>
    </message>
    <message>
        <source>Writes the selected messages into ONE new mail file that Thunderbird opens as a folder, their deleted flags cleared. Given a folder (such as a profile&apos;s &quot;Mail/Local Folders&quot;), the file is named after the mail file: &quot;Inbox (recovered)&quot;. It never replaces anything (&quot;Inbox (recovered) (2)&quot;), appears whole or not at all and is flushed to disk before the command ends. From several mail files (or --profile), the messages of all of them go into the one new file, named &quot;Recovered YYYY-MM-DD&quot; (today) in a folder given. Restart Thunderbird to see the new folder.</source>
        <translation>Escribe los mensajes seleccionados en UN nuevo archivo de correo que Thunderbird abre como carpeta, con su marca de eliminado quitada. Si se da una carpeta (como «Mail/Local Folders» de un perfil, «Carpetas locales» en Thunderbird), el archivo lleva el nombre del archivo de correo: «Inbox (recovered)» para la Bandeja de entrada. Nunca reemplaza nada («Inbox (recovered) (2)»), aparece entero o no aparece y se escribe en disco antes de que termine el comando. Desde varios archivos de correo (o con --profile), los mensajes de todos ellos van al único archivo nuevo, llamado «Recovered AAAA-MM-DD» (la fecha de hoy) en una carpeta dada. Reinicie Thunderbird para ver la nueva carpeta.</translation>
    </message>
    <message>
        <source>every mail file of the Thunderbird profile in PATH (below its Mail and ImapMail folders, with or without a .msf beside it) instead of MAILFILE; without PATH, the profile Thunderbird starts with</source>
        <translation>cada archivo de correo del perfil de Thunderbird en PATH (bajo sus carpetas Mail e ImapMail, con o sin un .msf al lado) en lugar de MAILFILE; sin PATH, el perfil con el que se inicia Thunderbird</translation>
    </message>
    <message>
        <source>The keyword is empty.</source>
        <translation>La palabra clave está vacía.</translation>
    </message>
    <message>
        <source>the messages Thunderbird marks deleted (X-Mozilla-Status 0x0008 or X-Mozilla-Status2 0x00200000) but that are still in the file</source>
        <translation>los mensajes que Thunderbird marca como eliminados (X-Mozilla-Status 0x0008 o X-Mozilla-Status2 0x00200000) pero que siguen en el archivo</translation>
    </message>
    <message>
        <source>the messages numbered so, e.g. 3,7,12-20 (numbers as `list` shows them, from 0, counting on through the combined list of several mail files), in that order</source>
        <translation>los mensajes con esos números, p. ej. 3,7,12-20 (números como los muestra `list`, desde 0, contando a lo largo de la lista conjunta de varios archivos de correo), en ese orden</translation>
    </message>
    <message>
        <source>every message</source>
        <translation>todos los mensajes</translation>
    </message>
    <message>
        <source>only messages whose body holds K, letters in any case</source>
        <translation>solo los mensajes cuyo cuerpo contiene K, sin distinguir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>look for K in the decoded text and decoded Subject, From and To</source>
        <translation>buscar K en el texto decodificado y en los campos Asunto, De y Para decodificados</translation>
    </message>
    <message>
        <source>tsv (the default), csv (RFC 4180) or json (one object per line, with the raw header bytes in base64 and the message&apos;s offsets)</source>
        <translation>tsv (predeterminado), csv (RFC 4180) o json (un objeto por línea, con los bytes sin procesar de las cabeceras en base64 y las posiciones del mensaje en el archivo)</translation>
    </message>
    <message>
        <source>Lists the messages whose body holds KEYWORD, letters in any case, as `list --keyword KEYWORD` does: for finding a mail when the folder that held it is not known.</source>
        <translation>Lista los mensajes cuyo cuerpo contiene KEYWORD, sin distinguir mayúsculas y minúsculas, como hace `list --keyword KEYWORD`: para encontrar un correo cuando no se sabe en qué carpeta estaba.</translation>
    </message>
    <message>
        <source>look for KEYWORD in the decoded text and decoded Subject, From and To</source>
        <translation>buscar KEYWORD en el texto decodificado y en los campos Asunto, De y Para decodificados</translation>
    </message>
    <message>
        <source>tsv (the default), csv or json, as for `list`</source>
        <translation>tsv (predeterminado), csv o json, como en `list`</translation>
    </message>
    <message>
        <source>Say where to write: --to.</source>
        <translation>Indique dónde escribir: --to.</translation>
    </message>
    <message>
        <source>Selection (exactly one):</source>
        <translation>Selección (exactamente una):</translation>
    </message>
    <message>
        <source>of those, only messages whose body holds K, letters in any case (as the window&apos;s filter)</source>
        <translation>de ellos, solo los mensajes cuyo cuerpo contiene K, sin distinguir mayúsculas y minúsculas (como el filtro de la ventana)</translation>
    </message>
    <message>
        <source>look for K in the decoded text parts and the decoded Subject, From and To (as the window&apos;s &quot;Search decoded text&quot;)</source>
        <translation>buscar K en las partes de texto decodificadas y en los campos Asunto, De y Para decodificados (como «Buscar en el texto decodificado» en la ventana)</translation>
    </message>
    <message>
        <source>a mail file whose messages count as &quot;in a mail file&quot;</source>
        <translation>un archivo de correo cuyos mensajes cuentan como «en un archivo de correo»</translation>
    </message>
    <message>
        <source>export the selected messages to FOLDER</source>
        <translation>exportar los mensajes seleccionados a FOLDER</translation>
    </message>
    <message>
        <source>Prints the mail files found in the folders and all folders below them (the fixed drives when no folder is given), one per line: each mail file beside its .msf summary file. A name holding a control character (a line break, an escape sequence) is printed quoted as $&apos;...&apos; with those bytes escaped.</source>
        <translation>Muestra los archivos de correo encontrados en las carpetas y en todas sus subcarpetas (en las unidades fijas si no se da ninguna carpeta), uno por línea: cada archivo de correo junto a su archivo de resumen .msf. Un nombre que contiene un carácter de control (un salto de línea, una secuencia de escape) se muestra en la forma $&apos;...&apos; con esos bytes escapados.</translation>
    </message>
    <message>
        <source>No mail file given: name mail files or say --profile.</source>
        <translation>No se ha dado ningún archivo de correo: indique archivos de correo o --profile.</translation>
    </message>
    <message>
        <source>Give mail files or --profile, not both.</source>
        <translation>Indique archivos de correo o --profile, no ambos.</translation>
    </message>
    <message>
        <source>Say which messages: --deleted, --numbers LIST or --all.</source>
        <translation>Indique qué mensajes: --deleted, --numbers LIST o --all.</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot; for &quot;%2&quot;.</source>
        <translation>Opción «%1» desconocida para «%2».</translation>
    </message>
    <message>
        <source>Give the folders before &quot;--&quot; or all after it.</source>
        <translation>Indique las carpetas antes de «--» o todas después.</translation>
    </message>
    <message>
        <source>More than one source given.</source>
        <translation>Se ha dado más de un origen.</translation>
    </message>
    <message>
        <source>More than one mail file given.</source>
        <translation>Se ha dado más de un archivo de correo.</translation>
    </message>
    <message>
        <source>The option %1 is given twice.</source>
        <translation>La opción %1 se ha dado dos veces.</translation>
    </message>
    <message>
        <source>The option %1 needs a value.</source>
        <translation>La opción %1 necesita un valor.</translation>
    </message>
    <message>
        <source>Unknown format &quot;%1&quot;: say tsv, csv or json.</source>
        <translation>Formato «%1» desconocido: indique tsv, csv o json.</translation>
    </message>
    <message>
        <source>%1 needs %2.</source>
        <translation>%1 requiere %2.</translation>
    </message>
    <message>
        <source>No keyword given.</source>
        <translation>No se ha dado ninguna palabra clave.</translation>
    </message>
    <message>
        <source>No disk image or device given.</source>
        <translation>No se ha dado ninguna imagen de disco ni ningún dispositivo.</translation>
    </message>
    <message>
        <source>Give only one of --deleted, --numbers and --all.</source>
        <translation>Indique solo una de las opciones --deleted, --numbers y --all.</translation>
    </message>
    <message>
        <source>See &quot;%1&quot;.</source>
        <translation>Consulte «%1».</translation>
    </message>
    <message>
        <source>%1. See quillmend --help.</source>
        <translation>%1. Consulte quillmend --help.</translation>
    </message>
    <message>
        <source>No command given. See quillmend --help.</source>
        <translation>No se ha dado ningún comando. Consulte quillmend --help.</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;. See quillmend --help.</source>
        <translation>Opción «%1» desconocida. Consulte quillmend --help.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a command nor an existing file. See quillmend --help.</source>
        <translation>«%1» no es ni un comando ni un archivo existente. Consulte quillmend --help.</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes of %1 lie in no message (before the first separator line); they are listed as a fragment.</source>
        <translation>
            <numerusform>%n byte de %1 no pertenece a ningún mensaje (antes de la primera línea separadora); se lista como fragmento.</numerusform>
            <numerusform>%n bytes de %1 no pertenecen a ningún mensaje (antes de la primera línea separadora); se listan como fragmento.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes of %1 lie in no message (before the first separator line).</source>
        <translation>
            <numerusform>%n byte de %1 no pertenece a ningún mensaje (antes de la primera línea separadora).</numerusform>
            <numerusform>%n bytes de %1 no pertenecen a ningún mensaje (antes de la primera línea separadora).</numerusform>
        </translation>
    </message>
    <message>
        <source>message %1 was not searched whole (too many parts or header lines); a match in the rest is not found.</source>
        <translation>en el mensaje %1 no se ha buscado entero (demasiadas partes o líneas de cabecera); una coincidencia en el resto no se encuentra.</translation>
    </message>
    <message>
        <source>message %1 could not be searched: %2</source>
        <translation>no se pudo buscar en el mensaje %1: %2</translation>
    </message>
    <message>
        <source>No Thunderbird profile found in %1 (.thunderbird, Snap, Flatpak): give its folder, --profile PATH.</source>
        <translation>No se ha encontrado ningún perfil de Thunderbird en %1 (.thunderbird, Snap, Flatpak): indique su carpeta, --profile PATH.</translation>
    </message>
    <message>
        <source>No mail file found in the profile &quot;%1&quot; (below its Mail and ImapMail folders).</source>
        <translation>No se ha encontrado ningún archivo de correo en el perfil «%1» (bajo sus carpetas Mail e ImapMail).</translation>
    </message>
    <message numerus="yes">
        <source>There is no message %1: the %2 mail files hold %n messages, numbered from 0.</source>
        <translation>
            <numerusform>No hay ningún mensaje %1: los %2 archivos de correo contienen %n mensaje, numerado desde 0.</numerusform>
            <numerusform>No hay ningún mensaje %1: los %2 archivos de correo contienen %n mensajes, numerados desde 0.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot write the list to the standard output.</source>
        <translation>No se puede escribir la lista en la salida estándar.</translation>
    </message>
    <message>
        <source>Thunderbird is running with the profile &quot;%1&quot;: restart it to see the new folder.</source>
        <translation>Thunderbird se está ejecutando con el perfil «%1»: reinícielo para ver la nueva carpeta.</translation>
    </message>
    <message>
        <source>No message is selected: nothing was written.</source>
        <translation>No hay ningún mensaje seleccionado: no se ha escrito nada.</translation>
    </message>
    <message>
        <source>%1 Nothing was written.</source>
        <translation>%1 No se ha escrito nada.</translation>
    </message>
    <message numerus="yes">
        <source>Scanning %1%, %n messages found, %2</source>
        <translation>
            <numerusform>Analizando %1 %, %n mensaje encontrado, %2</numerusform>
            <numerusform>Analizando %1 %, %n mensajes encontrados, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>could not read %n bytes at offset %1 of &quot;%2&quot;: skipped.</source>
        <translation>
            <numerusform>no se pudo leer %n byte en la posición %1 de «%2»: omitido.</numerusform>
            <numerusform>no se pudieron leer %n bytes en la posición %1 de «%2»: omitidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot start the window &quot;%1&quot;. %2</source>
        <translation>No se puede iniciar la ventana «%1». %2</translation>
    </message>
    <message>
        <source>Lists the messages of a mail file, deleted ones included, in file order: number, status (deleted or normal), date, from, to, subject, decoded as the window shows them. A folder stored one file per message (holding cur/ and new/) lists its message files, by name, with a last column file.</source>
        <translation>Lista los mensajes de un archivo de correo, incluidos los eliminados, en el orden del archivo: número, estado (deleted o normal), fecha, De, Para, Asunto, decodificados como los muestra la ventana. Una carpeta que guarda un archivo por mensaje (con cur/ y new/) lista sus archivos de mensaje, por nombre, con una última columna file.</translation>
    </message>
    <message>
        <source>Finds the messages left on a disk image (as dd or ddrescue write it) or a partition or disk (/dev/sdb1): mail of folders compacted or deleted in Thunderbird often stays on the disk until something overwrites it. SOURCE is only read. Each message is listed once, in the order found, as `list` lists a mail file, with the byte offset where it was found, how many copies were found, whether it ends at a damaged block (its rest may be lost), whether other versions of it were found, whether it was found as a message of a mail file or as a file of its own (kind), and whether the mail file given still holds it. With --to, the selected messages are exported as `export` does instead; with --restore-to, they are written into one new mail folder as `restore` does.</source>
        <translation>Encuentra los mensajes que quedan en una imagen de disco (tal como la escriben dd o ddrescue), una partición o un disco (/dev/sdb1): el correo de carpetas compactadas o eliminadas en Thunderbird suele quedarse en el disco hasta que algo lo sobrescribe. SOURCE solo se lee. Cada mensaje se lista una vez, en el orden en que se encuentra, como `list` lista un archivo de correo, con la posición en bytes donde se encontró, cuántas copias se encontraron, si termina en un bloque dañado (el resto puede haberse perdido), si se encontraron otras versiones, si se encontró como mensaje de un archivo de correo o como archivo propio (kind) y si el archivo de correo dado todavía lo contiene. Con --to, los mensajes seleccionados se exportan en su lugar, como hace `export`; con --restore-to, se escriben en una nueva carpeta de correo, como hace `restore`.</translation>
    </message>
    <message>
        <source>write the selected messages into one new mail folder in FOLDER (in a profile folder: its Mail/Local Folders), or into the new mail file named</source>
        <translation>escribir los mensajes seleccionados en una nueva carpeta de correo en FOLDER (en una carpeta de perfil: su Mail/Local Folders), o en el nuevo archivo de correo indicado</translation>
    </message>
    <message>
        <source>Say where to write: --restore-to.</source>
        <translation>Indique dónde escribir: --restore-to.</translation>
    </message>
    <message>
        <source>Selection, with --to or --restore-to (exactly one):</source>
        <translation>Selección, con --to o --restore-to (exactamente una):</translation>
    </message>
    <message>
        <source>Give %1 or %2, not both.</source>
        <translation>Indique %1 o %2, no ambos.</translation>
    </message>
    <message>
        <source>A selection goes with --to or --restore-to: say where to write the messages.</source>
        <translation>Una selección va con --to o --restore-to: indique adónde escribir los mensajes.</translation>
    </message>
    <message>
        <source>Name the command first: quillmend %1 .... See quillmend --help.</source>
        <translation>Indique primero el comando: quillmend %1 .... Consulte quillmend --help.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>No se puede leer el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Read error at byte %1 of %2: %3.</source>
        <translation>Error de lectura en el byte %1 de %2: %3.</translation>
    </message>
    <message>
        <source>The mail file &quot;%1&quot; has been replaced since its messages were listed (the mail client may have compacted it). Open it again to list its messages as they are now.</source>
        <translation>El archivo de correo «%1» se ha sustituido desde que se listaron sus mensajes (puede que el programa de correo lo haya compactado). Ábralo de nuevo para listar sus mensajes tal como están ahora.</translation>
    </message>
    <message>
        <source>%1. Reading a disk or partition needs the right to read its device: run Quillmend as root (for example with sudo), or first copy the disk into an image file with dd or ddrescue and scan that image.</source>
        <translation>%1. Para leer un disco o una partición hace falta permiso para leer su dispositivo: ejecute Quillmend como root (por ejemplo con sudo), o copie antes el disco en un archivo de imagen con dd o ddrescue y analice esa imagen.</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot read the size of the disk or partition: %1.</source>
        <translation>No se puede leer el tamaño del disco o de la partición: %1.</translation>
    </message>
    <message>
        <source>Cannot read the size of the file: %1.</source>
        <translation>No se puede leer el tamaño del archivo: %1.</translation>
    </message>
    <message>
        <source>Cannot open a second handle on it: %1.</source>
        <translation>No se puede abrir una segunda vez: %1.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot flush the files in folder &quot;%1&quot; to disk. %2</source>
        <translation>No se pueden guardar en el disco los archivos de la carpeta «%1». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>No se puede escribir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>The folder was moved, removed or replaced while files were written into it &quot;%1&quot;. Nothing more is written there; the files written before stand in the folder that had this name when writing began.</source>
        <translation>La carpeta «%1» se ha movido, eliminado o sustituido mientras se escribían archivos en ella. Ya no se escribe nada allí; los archivos escritos antes están en la carpeta que tenía ese nombre cuando empezó la escritura.</translation>
    </message>
    <message>
        <source>It is a symbolic link; choose the folder it points to.</source>
        <translation>Es un enlace simbólico; elija la carpeta a la que apunta.</translation>
    </message>
    <message>
        <source>Cannot open folder &quot;%1&quot;. %2</source>
        <translation>No se puede abrir la carpeta «%1». %2</translation>
    </message>
    <message>
        <source>The file is already closed.</source>
        <translation>El archivo ya está cerrado.</translation>
    </message>
    <message>
        <source>Cannot write over bytes that were never written.</source>
        <translation>No se pueden sobrescribir bytes que nunca se escribieron.</translation>
    </message>
    <message>
        <source>Cannot take back bytes that were never written.</source>
        <translation>No se pueden retirar bytes que nunca se escribieron.</translation>
    </message>
    <message>
        <source>Every name up to &quot;%1&quot; is taken.</source>
        <translation>Todos los nombres hasta «%1» están ocupados.</translation>
    </message>
    <message>
        <source>Cannot create files in folder &quot;%1&quot;. %2</source>
        <translation>No se pueden crear archivos en la carpeta «%1». %2</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... y %n más.</numerusform>
            <numerusform>... y %n más.</numerusform>
        </translation>
    </message>
    <message>
        <source>message %1: %2</source>
        <translation>mensaje %1: %2</translation>
    </message>
    <message>
        <source>The files written to &quot;%1&quot; may not be safely on disk: flushing them failed. %2</source>
        <translation>Puede que los archivos escritos en «%1» no estén a salvo en el disco: no se pudieron guardar en él. %2</translation>
    </message>
    <message>
        <source>The exported files in &quot;%1&quot; may not be safely on disk: flushing them to disk failed. %2</source>
        <translation>Puede que los archivos exportados en «%1» no estén a salvo en el disco: no se pudieron guardar en él. %2</translation>
    </message>
    <message>
        <source>The new mail folder in &quot;%1&quot; may not be safely on disk: flushing it to disk failed. %2</source>
        <translation>Puede que la nueva carpeta de correo en «%1» no esté a salvo en el disco: no se pudo guardar en él. %2</translation>
    </message>
    <message>
        <source>The saved attachments in &quot;%1&quot; may not be safely on disk: flushing them to disk failed. %2</source>
        <translation>Puede que los adjuntos guardados en «%1» no estén a salvo en el disco: no se pudieron guardar en él. %2</translation>
    </message>
    <message>
        <source>Nothing new was written to &quot;%1&quot;.</source>
        <translation>No se ha escrito nada nuevo en «%1».</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n attachments were saved to &quot;%2&quot;.</source>
        <translation>
            <numerusform>Se ha guardado %1 de %n adjunto en «%2».</numerusform>
            <numerusform>Se han guardado %1 de %n adjuntos en «%2».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n messages were exported to &quot;%2&quot;.</source>
        <translation>
            <numerusform>Se ha exportado %1 de %n mensaje a «%2».</numerusform>
            <numerusform>Se han exportado %1 de %n mensajes a «%2».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n messages could not be exported to &quot;%2&quot;:</source>
        <translation>
            <numerusform>No se ha podido exportar %1 de %n mensaje a «%2»:</numerusform>
            <numerusform>No se han podido exportar %1 de %n mensajes a «%2»:</numerusform>
        </translation>
    </message>
    <message>
        <source>The rest were exported.</source>
        <translation>Los demás se han exportado.</translation>
    </message>
    <message numerus="yes">
        <source>Export cancelled: %1 of %n messages were exported to &quot;%2&quot;; the files written are kept.</source>
        <translation>
            <numerusform>Exportación cancelada: se ha exportado %1 de %n mensaje a «%2»; los archivos escritos se conservan.</numerusform>
            <numerusform>Exportación cancelada: se han exportado %1 de %n mensajes a «%2»; los archivos escritos se conservan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n messages were written under new names, because files with other contents already had their names:</source>
        <translation>
            <numerusform>%n mensaje se ha escrito con un nombre nuevo, porque un archivo con otro contenido ya tenía su nombre:</numerusform>
            <numerusform>%n mensajes se han escrito con nombres nuevos, porque archivos con otro contenido ya tenían sus nombres:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n messages were already in the folder with the same contents and were left as they were.</source>
        <translation>
            <numerusform>%n mensaje ya estaba en la carpeta con el mismo contenido y se ha dejado como estaba.</numerusform>
            <numerusform>%n mensajes ya estaban en la carpeta con el mismo contenido y se han dejado como estaban.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Export cancelled: %1 of %n messages were exported to &quot;%2&quot;; the files written are kept and flushed.</source>
        <translation>
            <numerusform>Exportación cancelada: se ha exportado %1 de %n mensaje a «%2»; los archivos escritos se conservan y están guardados en el disco.</numerusform>
            <numerusform>Exportación cancelada: se han exportado %1 de %n mensajes a «%2»; los archivos escritos se conservan y están guardados en el disco.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n messages exported to &quot;%2&quot;.</source>
        <translation>
            <numerusform>%1 de %n mensaje exportado a «%2».</numerusform>
            <numerusform>%1 de %n mensajes exportados a «%2».</numerusform>
        </translation>
    </message>
    <message>
        <source>Written under a new name, another file had the name: %1</source>
        <translation>Escrito con un nombre nuevo, otro archivo ya tenía ese nombre: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n were already there with the same contents and were left as they were.</source>
        <translation>
            <numerusform>%n ya estaba allí con el mismo contenido y se ha dejado como estaba.</numerusform>
            <numerusform>%n ya estaban allí con el mismo contenido y se han dejado como estaban.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n messages could not be restored into &quot;%2&quot;:</source>
        <translation>
            <numerusform>No se ha podido restaurar %1 de %n mensaje en «%2»:</numerusform>
            <numerusform>No se han podido restaurar %1 de %n mensajes en «%2»:</numerusform>
        </translation>
    </message>
    <message>
        <source>The new mail folder &quot;%1&quot; does not read back as the messages restored: %2. It is kept for inspection; do not rely on it.</source>
        <translation>La nueva carpeta de correo «%1» no se lee como los mensajes restaurados: %2. Se conserva para examinarla; no confíe en ella.</translation>
    </message>
    <message>
        <source>A mail folder with the very same messages is already there: &quot;%1&quot;. Nothing was written.</source>
        <translation>Ya existe una carpeta de correo con exactamente los mismos mensajes: «%1». No se ha escrito nada.</translation>
    </message>
    <message numerus="yes">
        <source>Restore cancelled: %1 of %n messages were restored into the new mail folder &quot;%2&quot;; the messages written are kept.</source>
        <translation>
            <numerusform>Restauración cancelada: se ha restaurado %1 de %n mensaje en la nueva carpeta de correo «%2»; los mensajes escritos se conservan.</numerusform>
            <numerusform>Restauración cancelada: se han restaurado %1 de %n mensajes en la nueva carpeta de correo «%2»; los mensajes escritos se conservan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restore cancelled: %1 of %n messages were restored into the new mail folder &quot;%2&quot;; the messages written are kept and flushed.</source>
        <translation>
            <numerusform>Restauración cancelada: se ha restaurado %1 de %n mensaje en la nueva carpeta de correo «%2»; los mensajes escritos se conservan y están guardados en el disco.</numerusform>
            <numerusform>Restauración cancelada: se han restaurado %1 de %n mensajes en la nueva carpeta de correo «%2»; los mensajes escritos se conservan y están guardados en el disco.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n messages were restored into the new mail folder &quot;%2&quot;.</source>
        <translation>
            <numerusform>Se ha restaurado %1 de %n mensaje en la nueva carpeta de correo «%2».</numerusform>
            <numerusform>Se han restaurado %1 de %n mensajes en la nueva carpeta de correo «%2».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n messages restored into the mail folder &quot;%2&quot;.</source>
        <translation>
            <numerusform>%1 de %n mensaje restaurado en la carpeta de correo «%2».</numerusform>
            <numerusform>%1 de %n mensajes restaurados en la carpeta de correo «%2».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n attachments could not be saved:</source>
        <translation>
            <numerusform>No se ha podido guardar %1 de %n adjunto:</numerusform>
            <numerusform>No se han podido guardar %1 de %n adjuntos:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saving cancelled: %1 of %n attachments were saved to &quot;%2&quot;; the files written are kept.</source>
        <translation>
            <numerusform>Guardado cancelado: se ha guardado %1 de %n adjunto en «%2»; los archivos escritos se conservan.</numerusform>
            <numerusform>Guardado cancelado: se han guardado %1 de %n adjuntos en «%2»; los archivos escritos se conservan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attachments were saved under a new name, because files with other contents already had the names:</source>
        <translation>
            <numerusform>%n adjunto se ha guardado con un nombre nuevo, porque un archivo con otro contenido ya tenía ese nombre:</numerusform>
            <numerusform>%n adjuntos se han guardado con nombres nuevos, porque archivos con otro contenido ya tenían esos nombres:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attachments were already in the folder with the same contents, so they were skipped.</source>
        <translation>
            <numerusform>%n adjunto ya estaba en la carpeta con el mismo contenido, así que se ha omitido.</numerusform>
            <numerusform>%n adjuntos ya estaban en la carpeta con el mismo contenido, así que se han omitido.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 of %n attachments were not written.</source>
        <translation>
            <numerusform>%1 No se ha escrito %2 de %n adjunto.</numerusform>
            <numerusform>%1 No se han escrito %2 de %n adjuntos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 of %n messages were not written.</source>
        <translation>
            <numerusform>%1 No se ha escrito %2 de %n mensaje.</numerusform>
            <numerusform>%1 No se han escrito %2 de %n mensajes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Looking for mail ......</source>
        <translation>Buscando correo ......</translation>
    </message>
    <message numerus="yes">
        <source>Looking for mail: about %n min left</source>
        <translation>
            <numerusform>Buscando correo: falta unos %n min</numerusform>
            <numerusform>Buscando correo: faltan unos %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Looking for mail: about %n s left</source>
        <translation>
            <numerusform>Buscando correo: falta unos %n s</numerusform>
            <numerusform>Buscando correo: faltan unos %n s</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Leyendo %1</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Exportando</translation>
    </message>
    <message>
        <source>Restoring</source>
        <translation>Restaurando</translation>
    </message>
    <message>
        <source>Saving attachments</source>
        <translation>Guardando adjuntos</translation>
    </message>
    <message>
        <source>Cancelling ......</source>
        <translation>Cancelando ......</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n attachments</source>
        <translation>
            <numerusform>%1: %2 de %n adjunto</numerusform>
            <numerusform>%1: %2 de %n adjuntos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n messages</source>
        <translation>
            <numerusform>%1: %2 de %n mensaje</numerusform>
            <numerusform>%1: %2 de %n mensajes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, about %n min left</source>
        <translation>
            <numerusform>, falta unos %n min</numerusform>
            <numerusform>, faltan unos %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, about %n s left</source>
        <translation>
            <numerusform>, falta unos %n s</numerusform>
            <numerusform>, faltan unos %n s</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Buscando</translation>
    </message>
    <message>
        <source>Reading mail files</source>
        <translation>Leyendo archivos de correo</translation>
    </message>
    <message numerus="yes">
        <source>Reading %1: %2 of %n mail files, %3 messages</source>
        <translation>
            <numerusform>Leyendo %1: %2 de %n archivo de correo, %3 mensajes</numerusform>
            <numerusform>Leyendo %1: %2 de %n archivos de correo, %3 mensajes</numerusform>
        </translation>
    </message>
    <message>
        <source>The mail file %1 shrank from %2 to %3 bytes while it was read: the messages listed may not be the ones it holds now. Reload it.</source>
        <translation>El archivo de correo %1 se ha reducido de %2 a %3 bytes mientras se leía: puede que los mensajes listados no sean los que contiene ahora. Vuelva a cargarlo.</translation>
    </message>
    <message>
        <source>The mail file changed since it was listed (Thunderbird may have compacted it). Reload it to see what it holds now.</source>
        <translation>El archivo de correo ha cambiado desde que se listó (puede que Thunderbird lo haya compactado). Vuelva a cargarlo para ver lo que contiene ahora.</translation>
    </message>
    <message>
        <source>The message at bytes %1 to %2 is no longer there whole: the file is now %3 bytes long (it was changed since it was listed).</source>
        <translation>El mensaje entre los bytes %1 y %2 ya no está completo: el archivo mide ahora %3 bytes (ha cambiado desde que se listó).</translation>
    </message>
    <message>
        <source>The message at bytes %1 to %2 could not be read.</source>
        <translation>No se ha podido leer el mensaje entre los bytes %1 y %2.</translation>
    </message>
    <message>
        <source>It holds no message %1.</source>
        <translation>No contiene ningún mensaje %1.</translation>
    </message>
    <message>
        <source>The message at bytes %1 to %2 has changed since it was listed.</source>
        <translation>El mensaje entre los bytes %1 y %2 ha cambiado desde que se listó.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a message number or a range such as 12-20.</source>
        <translation>«%1» no es un número de mensaje ni un intervalo como 12-20.</translation>
    </message>
    <message>
        <source>The range &quot;%1&quot; runs backwards.</source>
        <translation>El intervalo «%1» va hacia atrás.</translation>
    </message>
    <message numerus="yes">
        <source>There is no message %1 in &quot;%2&quot;: it holds %n messages, numbered from 0.</source>
        <translation>
            <numerusform>No hay ningún mensaje %1 en «%2»: contiene %n mensaje, numerado desde 0.</numerusform>
            <numerusform>No hay ningún mensaje %1 en «%2»: contiene %n mensajes, numerados desde 0.</numerusform>
        </translation>
    </message>
    <message>
        <source>The text could not be converted from its charset &quot;%1&quot;; it is shown as Windows-1252.</source>
        <translation>No se ha podido convertir el texto desde su juego de caracteres «%1»; se muestra como Windows-1252.</translation>
    </message>
    <message>
        <source>The text&apos;s charset &quot;%1&quot; is unknown; it is shown as UTF-8.</source>
        <translation>El juego de caracteres «%1» del texto es desconocido; se muestra como UTF-8.</translation>
    </message>
    <message>
        <source>The message could not be read whole, what follows is missing: %1</source>
        <translation>No se ha podido leer el mensaje completo, falta lo que sigue: %1</translation>
    </message>
    <message numerus="yes">
        <source>The file %1 holds no separator line (&quot;From ...&quot;), so no message in it can be listed: its lines end in CR only (as old Mac OS mail programs wrote them). Its %n bytes lie in no message.</source>
        <translation>
            <numerusform>El archivo %1 no contiene ninguna línea separadora («From ...»), así que no se puede listar ningún mensaje en él: sus líneas terminan solo en CR (como las escribían los antiguos programas de correo de Mac OS). Su %n byte no pertenece a ningún mensaje.</numerusform>
            <numerusform>El archivo %1 no contiene ninguna línea separadora («From ...»), así que no se puede listar ningún mensaje en él: sus líneas terminan solo en CR (como las escribían los antiguos programas de correo de Mac OS). Sus %n bytes no pertenecen a ningún mensaje.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file %1 holds no separator line (&quot;From ...&quot;), so no message in it can be listed: it starts with a header block, as a single message saved without a separator line (an .eml file) does. Its %n bytes lie in no message.</source>
        <translation>
            <numerusform>El archivo %1 no contiene ninguna línea separadora («From ...»), así que no se puede listar ningún mensaje en él: empieza con un bloque de cabeceras, como un mensaje suelto guardado sin línea separadora (un archivo .eml). Su %n byte no pertenece a ningún mensaje.</numerusform>
            <numerusform>El archivo %1 no contiene ninguna línea separadora («From ...»), así que no se puede listar ningún mensaje en él: empieza con un bloque de cabeceras, como un mensaje suelto guardado sin línea separadora (un archivo .eml). Sus %n bytes no pertenecen a ningún mensaje.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 The messages after it were not read.</source>
        <translation>%1 Los mensajes posteriores no se han leído.</translation>
    </message>
    <message>
        <source>Row %1 is a fragment (bytes in no message, without a separator line): a mail folder holds whole messages only. Export it instead.</source>
        <translation>La fila %1 es un fragmento (bytes que no pertenecen a ningún mensaje, sin línea separadora): una carpeta de correo solo contiene mensajes completos. Expórtela en su lugar.</translation>
    </message>
    <message>
        <source>it is %1 bytes long, not the %2 bytes written</source>
        <translation>mide %1 bytes, no los %2 bytes escritos</translation>
    </message>
    <message>
        <source>it reads as %1 messages, not the %2 written</source>
        <translation>se lee como %1 mensajes, no los %2 escritos</translation>
    </message>
    <message>
        <source>message %1 of it reads as bytes %2 to %3, not the bytes %4 to %5 it was written to</source>
        <translation>su mensaje %1 se lee como los bytes %2 a %3, no los bytes %4 a %5 en los que se escribió</translation>
    </message>
    <message>
        <source>%1 The scan kept what it found in memory instead: no message is left out, but a large disk takes more memory.</source>
        <translation>%1 El análisis guardó lo encontrado en la memoria en su lugar: no falta ningún mensaje, pero un disco grande necesita más memoria.</translation>
    </message>
</context>
</TS>
