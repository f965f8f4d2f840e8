<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TBusyDialog</name>
    <message>
        <source>Please Wait.....</source>
        <translation>Espere, por favor…</translation>
    </message>
    <message>
        <source>Please Wait ......</source>
        <translation>Espere, por favor…</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>&amp;Keyword:</source>
        <translation>&amp;Palabra clave:</translation>
    </message>
    <message>
        <source>words in the messages&apos; text</source>
        <translation>palabras de los mensajes</translation>
    </message>
    <message>
        <source>&amp;Deleted only</source>
        <translation>Solo e&amp;liminados</translation>
    </message>
    <message>
        <source>List only the messages whose status says deleted</source>
        <translation>Mostrar solo los mensajes marcados como eliminados</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation>&amp;Abrir archivo...</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Open a mail file</source>
        <translation>Abrir un archivo de correo</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <source>Read the listed mail file again as it is now</source>
        <translation>Volver a leer el archivo de correo mostrado tal como está ahora</translation>
    </message>
    <message>
        <source>&amp;Auto Scan For Files</source>
        <translation>Búsqueda a&amp;utomática de archivos</translation>
    </message>
    <message>
        <source>Auto Scan For Files</source>
        <translation>Búsqueda automática</translation>
    </message>
    <message>
        <source>Find the mail files on this computer&apos;s fixed drives</source>
        <translation>Buscar los archivos de correo en las unidades fijas de este equipo</translation>
    </message>
    <message>
        <source>Check &amp;All Listed</source>
        <translation>&amp;Marcar todos los mostrados</translation>
    </message>
    <message>
        <source>Quick Select All</source>
        <translation>Marcar todos</translation>
    </message>
    <message>
        <source>Check every listed message</source>
        <translation>Marcar todos los mensajes mostrados</translation>
    </message>
    <message>
        <source>&amp;Uncheck All</source>
        <translation>&amp;Desmarcar todos</translation>
    </message>
    <message>
        <source>Quick Deselect All</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Uncheck every message</source>
        <translation>Desmarcar todos los mensajes</translation>
    </message>
    <message>
        <source>&amp;Export Selected...</source>
        <translation>&amp;Exportar seleccionados...</translation>
    </message>
    <message>
        <source>Export Selected</source>
        <translation>Exportar selección</translation>
    </message>
    <message>
        <source>Write the checked messages to a folder, one file each</source>
        <translation>Escribir los mensajes marcados en una carpeta, un archivo por mensaje</translation>
    </message>
    <message>
        <source>Restore As &amp;Mail Folder...</source>
        <translation>Restaurar como &amp;carpeta de correo...</translation>
    </message>
    <message>
        <source>Restore As Mail Folder</source>
        <translation>Restaurar como carpeta</translation>
    </message>
    <message>
        <source>Write the checked messages into a new mail folder Thunderbird can open</source>
        <translation>Escribir los mensajes marcados en una nueva carpeta de correo que Thunderbird puede abrir</translation>
    </message>
    <message>
        <source>&amp;Scan Disk Or Image...</source>
        <translation>Analizar &amp;disco o imagen...</translation>
    </message>
    <message>
        <source>Scan Disk Or Image</source>
        <translation>Analizar disco</translation>
    </message>
    <message>
        <source>Look for messages on a disk or disk image, deleted ones included</source>
        <translation>Buscar mensajes en un disco o una imagen de disco, incluidos los eliminados</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Quillmend Help</source>
        <translation>Ayuda de &amp;Quillmend</translation>
    </message>
    <message>
        <source>&amp;About Quillmend</source>
        <translation>&amp;Acerca de Quillmend</translation>
    </message>
    <message>
        <source>O&amp;nly on disk</source>
        <translation>Solo en el &amp;disco</translation>
    </message>
    <message>
        <source>Of a disk scan, list only the messages that no mail file in the tree holds</source>
        <translation>En un disco analizado, mostrar solo los mensajes que ningún archivo de correo del árbol contiene</translation>
    </message>
    <message>
        <source>Open &amp;Folder...</source>
        <translation>Abrir car&amp;peta...</translation>
    </message>
    <message>
        <source>Open a folder stored one file per message (cur, new)</source>
        <translation>Abrir una carpeta que guarda cada mensaje en un archivo propio (cur, new)</translation>
    </message>
</context>
<context>
    <name>TProgressDialog</name>
    <message>
        <source>Please Wait Scanning File</source>
        <translation>Espere, por favor: leyendo el archivo</translation>
    </message>
    <message>
        <source>Please Wait ......</source>
        <translation>Espere, por favor…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>quillmend::PreviewText</name>
    <message numerus="yes">
        <source>[... the mail file has become shorter since it was listed: only %1 of the %2 bytes of this body are still there]</source>
        <translation>
            <numerusform>[... el archivo de correo se ha acortado desde que se leyó: solo queda %1 de %2 byte de este cuerpo de mensaje]</numerusform>
            <numerusform>[... el archivo de correo se ha acortado desde que se leyó: solo quedan %1 de los %2 bytes de este cuerpo de mensaje]</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>[... %1 more bytes not shown; the export writes the whole message]</source>
        <translation>
            <numerusform>[... %1 byte más sin mostrar; la exportación escribe el mensaje completo]</numerusform>
            <numerusform>[... %1 bytes más sin mostrar; la exportación escribe el mensaje completo]</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmend::ShowBatchReport</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>quillmend::ShowResultBox</name>
    <message>
        <source>Open &amp;Folder</source>
        <translation>&amp;Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>quillmend::TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se ha producido un error inesperado.</translation>
    </message>
</context>
<context>
    <name>quillmend::TAutoScanAction</name>
    <message>
        <source>Searching the fixed drives for mail files...</source>
        <translation>Buscando archivos de correo en las unidades fijas…</translation>
    </message>
    <message>
        <source>Auto Scan For Files</source>
        <translation>Búsqueda automática de archivos</translation>
    </message>
    <message>
        <source>Reading the Thunderbird profile %1</source>
        <translation>Leyendo el perfil de Thunderbird %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln mail files found; looking in %1</source>
        <comment>%1: the folder being searched</comment>
        <translation>
            <numerusform>%Ln archivo de correo encontrado; buscando en %1</numerusform>
            <numerusform>%Ln archivos de correo encontrados; buscando en %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmend::TDiskScanAction</name>
    <message>
        <source>A disk image file...</source>
        <translation>Un archivo de imagen de disco...</translation>
    </message>
    <message>
        <source>Scan Disk Or Image</source>
        <translation>Analizar disco o imagen</translation>
    </message>
    <message>
        <source>Disk or partition to look for mail on:</source>
        <translation>Disco o partición donde buscar correo:</translation>
    </message>
    <message>
        <source>Disk Image Or Device (*)</source>
        <comment>a file type; keep &quot;(*)&quot; as it stands</comment>
        <translation>Imagen de disco o dispositivo (*)</translation>
    </message>
    <message>
        <source>%1: %2 partition</source>
        <comment>%2: its size</comment>
        <translation>%1: partición de %2</translation>
    </message>
    <message>
        <source>%1: %2 partition &quot;%3&quot;</source>
        <comment>%2: its size; %3: its label</comment>
        <translation>%1: partición de %2 «%3»</translation>
    </message>
    <message>
        <source>%1: %2 removable disk</source>
        <comment>%2: its size</comment>
        <translation>%1: disco extraíble de %2</translation>
    </message>
    <message>
        <source>%1: %2 removable disk, %3</source>
        <comment>%2: its size; %3: its model</comment>
        <translation>%1: disco extraíble de %2, %3</translation>
    </message>
    <message>
        <source>%1: %2 disk</source>
        <comment>%2: its size</comment>
        <translation>%1: disco de %2</translation>
    </message>
    <message>
        <source>%1: %2 disk, %3</source>
        <comment>%2: its size; %3: its model</comment>
        <translation>%1: disco de %2, %3</translation>
    </message>
    <message>
        <source>Scanning Disk Or Image</source>
        <translation>Analizando el disco o la imagen</translation>
    </message>
    <message>
        <source>Looking for mail ......</source>
        <translation>Buscando correo…</translation>
    </message>
    <message numerus="yes">
        <source>Scan cancelled of &quot;%1&quot;: %Ln messages found, %2 only on disk, %3 end at a damaged block (%4 s)</source>
        <translation>
            <numerusform>Análisis de «%1» cancelado: %Ln mensaje encontrado, %2 solo en el disco, %3 con el final dañado (%4 s)</numerusform>
            <numerusform>Análisis de «%1» cancelado: %Ln mensajes encontrados, %2 solo en el disco, %3 con el final dañado (%4 s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scanned &quot;%1&quot;: %Ln messages found, %2 only on disk, %3 end at a damaged block (%4 s)</source>
        <translation>
            <numerusform>«%1» analizado: %Ln mensaje encontrado, %2 solo en el disco, %3 con el final dañado (%4 s)</numerusform>
            <numerusform>«%1» analizado: %Ln mensajes encontrados, %2 solo en el disco, %3 con el final dañado (%4 s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scan cancelled of &quot;%1&quot;: %Ln messages found, %2 only on disk, %3 end at a damaged block, %4 unreadable blocks skipped (%5 s)</source>
        <translation>
            <numerusform>Análisis de «%1» cancelado: %Ln mensaje encontrado, %2 solo en el disco, %3 con el final dañado, bloques ilegibles omitidos: %4 (%5 s)</numerusform>
            <numerusform>Análisis de «%1» cancelado: %Ln mensajes encontrados, %2 solo en el disco, %3 con el final dañado, bloques ilegibles omitidos: %4 (%5 s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scanned &quot;%1&quot;: %Ln messages found, %2 only on disk, %3 end at a damaged block, %4 unreadable blocks skipped (%5 s)</source>
        <translation>
            <numerusform>«%1» analizado: %Ln mensaje encontrado, %2 solo en el disco, %3 con el final dañado, bloques ilegibles omitidos: %4 (%5 s)</numerusform>
            <numerusform>«%1» analizado: %Ln mensajes encontrados, %2 solo en el disco, %3 con el final dañado, bloques ilegibles omitidos: %4 (%5 s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the listed mail files could not be read, so the messages they hold are not known: a message found on the disk that is also in one of them is shown as &quot;only on disk&quot;.
%1</source>
        <comment>%1: one line for each mail file not read</comment>
        <translation>
            <numerusform>%Ln de los archivos de correo mostrados no se pudo leer, así que no se conocen sus mensajes: un mensaje encontrado en el disco que también esté en él se muestra como «solo en el disco».
%1</numerusform>
            <numerusform>%Ln de los archivos de correo mostrados no se pudieron leer, así que no se conocen sus mensajes: un mensaje encontrado en el disco que también esté en uno de ellos se muestra como «solo en el disco».
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Found at byte %1</source>
        <translation>Encontrado en el byte %1</translation>
    </message>
    <message>
        <source>1 copy</source>
        <translation>1 copia</translation>
    </message>
    <message numerus="yes">
        <source>%Ln copies</source>
        <translation>
            <numerusform>%Ln copia</numerusform>
            <numerusform>%Ln copias</numerusform>
        </translation>
    </message>
    <message>
        <source>ends at a damaged block</source>
        <translation>termina en un bloque dañado</translation>
    </message>
    <message>
        <source>other versions found</source>
        <translation>se encontraron otras versiones</translation>
    </message>
    <message>
        <source>header values cut at %1 bytes</source>
        <translation>valores de cabecera cortados a los %1 bytes</translation>
    </message>
    <message>
        <source>also in a mail file</source>
        <translation>también en un archivo de correo</translation>
    </message>
    <message>
        <source>only on disk</source>
        <translation>solo en el disco</translation>
    </message>
    <message>
        <source>%1 The scan kept what it found in memory instead: no message is left out.</source>
        <translation>%1 El análisis guardó lo encontrado en la memoria en su lugar: no falta ningún mensaje.</translation>
    </message>
</context>
<context>
    <name>quillmend::TExportAction</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>No message is checked. Check the messages to export (or press Quick Select All), then press Export Selected.</source>
        <translation>No hay ningún mensaje marcado. Marque los mensajes que quiera exportar (o pulse «Marcar todos») y luego pulse «Exportar selección».</translation>
    </message>
    <message>
        <source>Select Where To Save Recovered Emails</source>
        <translation>Elija dónde guardar los correos recuperados</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cannot Write To Output Folder ,Please Select A Writeable Folder

%1</source>
        <comment>%1: why, as the system says it</comment>
        <translation>No se puede escribir en la carpeta de destino. Elija una carpeta con permiso de escritura.

%1</translation>
    </message>
    <message>
        <source>Please Wait Exporting Emails</source>
        <translation>Espere, por favor: exportando los correos</translation>
    </message>
    <message>
        <source>Please Wait Exporting Emails ......</source>
        <translation>Exportando los correos…</translation>
    </message>
</context>
<context>
    <name>quillmend::TFilterAction</name>
    <message>
        <source>Please Wait Searching Decoded Text</source>
        <translation>Espere, por favor: buscando en el texto decodificado</translation>
    </message>
    <message>
        <source>Please Wait Searching The Decoded Text Of The Messages ......</source>
        <translation>Buscando en el texto decodificado de los mensajes…</translation>
    </message>
    <message numerus="yes">
        <source>Decoded search cancelled after %1 of %Ln messages: the matches found so far are listed</source>
        <translation>
            <numerusform>Búsqueda decodificada cancelada tras %1 de %Ln mensaje: se muestran las coincidencias encontradas hasta ahora</numerusform>
            <numerusform>Búsqueda decodificada cancelada tras %1 de %Ln mensajes: se muestran las coincidencias encontradas hasta ahora</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln messages could not be searched whole (too many parts or header lines): a match there may be missed</source>
        <translation>
            <numerusform>%Ln mensaje no se pudo buscar completo (demasiadas partes o líneas de cabecera): puede faltar alguna coincidencia</numerusform>
            <numerusform>%Ln mensajes no se pudieron buscar completos (demasiadas partes o líneas de cabecera): puede faltar alguna coincidencia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln messages could not be read to search them: %1</source>
        <comment>%1: why the first could not be read</comment>
        <translation>
            <numerusform>%Ln mensaje no se pudo leer para buscar en él: %1</numerusform>
            <numerusform>%Ln mensajes no se pudieron leer para buscar en ellos: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmend::TFoundEmailsModel</name>
    <message>
        <source>%1 (account %2)
%3</source>
        <comment>%1: the folder; %2: its account; %3: the mail file</comment>
        <translation>%1 (cuenta %2)
%3</translation>
    </message>
    <message>
        <source>Found at byte %1 of the disk or image</source>
        <translation>Encontrado en el byte %1 del disco o la imagen</translation>
    </message>
    <message numerus="yes">
        <source>%Ln copies found; other versions of it are listed too</source>
        <translation>
            <numerusform>%Ln copia encontrada; también se muestran otras versiones</numerusform>
            <numerusform>%Ln copias encontradas; también se muestran otras versiones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln copies found</source>
        <translation>
            <numerusform>%Ln copia encontrada</numerusform>
            <numerusform>%Ln copias encontradas</numerusform>
        </translation>
    </message>
    <message>
        <source>A mail file in the tree still holds this message</source>
        <translation>Un archivo de correo del árbol aún contiene este mensaje</translation>
    </message>
    <message>
        <source>No mail file in the tree holds this message: it is only on the disk</source>
        <translation>Ningún archivo de correo del árbol contiene este mensaje: solo está en el disco</translation>
    </message>
    <message>
        <source>The copy ends at a block that is not text: its end may be lost</source>
        <translation>La copia termina en un bloque que no es texto: puede que su final se haya perdido</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Fragment</source>
        <translation>Fragmento</translation>
    </message>
    <message>
        <source>Deleted</source>
        <comment>a message&apos;s status</comment>
        <translation>Eliminado</translation>
    </message>
    <message>
        <source>Item Num</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Where found</source>
        <translation>Encontrado en</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copias</translation>
    </message>
    <message>
        <source>Only on disk</source>
        <translation>Solo en el disco</translation>
    </message>
    <message>
        <source>Damaged end</source>
        <translation>Final dañado</translation>
    </message>
</context>
<context>
    <name>quillmend::THelpWindow</name>
    <message>
        <source>Quillmend Help</source>
        <translation>Ayuda de Quillmend</translation>
    </message>
</context>
<context>
    <name>quillmend::TMailFileTree</name>
    <message>
        <source>All mail files</source>
        <translation>Todos los archivos de correo</translation>
    </message>
    <message>
        <source>Every mail file found or opened</source>
        <translation>Todos los archivos de correo encontrados o abiertos</translation>
    </message>
    <message>
        <source>%1
Only the folder&apos;s subfolders are listed: its own mail file was not found.</source>
        <comment>%1: the folder</comment>
        <translation>%1
Solo se muestran las subcarpetas de esta carpeta: no se encontró su propio archivo de correo.</translation>
    </message>
    <message>
        <source>This mail file is gone: it was moved, renamed or deleted since it was listed.</source>
        <translation>Este archivo de correo ya no existe: se movió, se renombró o se eliminó después de leerse.</translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln deleted</source>
        <comment>%1: how many messages; %n: how many of them are deleted</comment>
        <translation>
            <numerusform>%1, %Ln eliminado</numerusform>
            <numerusform>%1, %Ln eliminados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln of them deleted</source>
        <comment>%1: &quot;1,234 messages&quot;</comment>
        <translation>
            <numerusform>%1, %Ln de ellos eliminado</numerusform>
            <numerusform>%1, %Ln de ellos eliminados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln messages</source>
        <translation>
            <numerusform>%Ln mensaje</numerusform>
            <numerusform>%Ln mensajes</numerusform>
        </translation>
    </message>
    <message>
        <source>Disk Scans</source>
        <translation>Discos analizados</translation>
    </message>
    <message>
        <source>The disks and images scanned since Quillmend started</source>
        <translation>Los discos e imágenes analizados desde que se inició Quillmend</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Bandeja de entrada</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviados</translation>
    </message>
    <message>
        <source>Drafts</source>
        <translation>Borradores</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Papelera</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Plantillas</translation>
    </message>
    <message>
        <source>Archives</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Junk</source>
        <translation>Correo no deseado</translation>
    </message>
    <message>
        <source>Unsent Messages</source>
        <translation>Mensajes no enviados</translation>
    </message>
    <message>
        <source>Local Folders</source>
        <translation>Carpetas locales</translation>
    </message>
</context>
<context>
    <name>quillmend::TMailFilesAction</name>
    <message>
        <source>Reading Mail Files</source>
        <translation>Leyendo archivos de correo</translation>
    </message>
    <message>
        <source>Reading mail files ......</source>
        <translation>Leyendo archivos de correo…</translation>
    </message>
    <message>
        <source>%1: not read: %2</source>
        <translation>%1: no leído: %2</translation>
    </message>
    <message>
        <source>%1: read in part, the messages before the error are listed: %2</source>
        <translation>%1: leído en parte, se muestran los mensajes anteriores al error: %2</translation>
    </message>
    <message>
        <source>%1: no message listed: %2</source>
        <translation>%1: ningún mensaje mostrado: %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln mail files</source>
        <translation>
            <numerusform>%Ln archivo de correo</numerusform>
            <numerusform>%Ln archivos de correo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after %1 of %2: %Ln messages listed; %3 could not be read whole</source>
        <comment>%2: &quot;3 mail files&quot;; %3: how many of the mail files</comment>
        <translation>
            <numerusform>Cancelado tras %1 de %2: %Ln mensaje mostrado; lectura incompleta en %3 de los archivos</numerusform>
            <numerusform>Cancelado tras %1 de %2: %Ln mensajes mostrados; lectura incompleta en %3 de los archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after %1 of %2: %Ln messages listed</source>
        <comment>%2: &quot;3 mail files&quot;</comment>
        <translation>
            <numerusform>Cancelado tras %1 de %2: %Ln mensaje mostrado</numerusform>
            <numerusform>Cancelado tras %1 de %2: %Ln mensajes mostrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln messages of %1 loaded in %2 s; %3 could not be read whole</source>
        <comment>%1: &quot;3 mail files&quot;; %3: how many of the mail files</comment>
        <translation>
            <numerusform>%Ln mensaje de %1 cargado en %2 s; lectura incompleta en %3 de los archivos</numerusform>
            <numerusform>%Ln mensajes de %1 cargados en %2 s; lectura incompleta en %3 de los archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln messages of %1 loaded in %2 s</source>
        <comment>%1: &quot;3 mail files&quot;</comment>
        <translation>
            <numerusform>%Ln mensaje de %1 cargado en %2 s</numerusform>
            <numerusform>%Ln mensajes de %1 cargados en %2 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the %1 mail files could not be read whole; the messages of the others are listed.
%2</source>
        <comment>%1: how many mail files were listed; %2: one line for each file not read whole</comment>
        <translation>
            <numerusform>%Ln de los %1 archivos de correo no se pudo leer completo; se muestran los mensajes de los demás.
%2</numerusform>
            <numerusform>%Ln de los %1 archivos de correo no se pudieron leer completos; se muestran los mensajes de los demás.
%2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmend::TMainWindow</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Quillmend %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Gets e-mail back out of Thunderbird mail files, deleted messages included. It only reads mail files and disks, and writes new files only where you ask.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;Built with Qt %3 (running on Qt %4), %5.&lt;/p&gt;</source>
        <comment>%2: the license; %5: the libraries</comment>
        <translation>&lt;p&gt;&lt;b&gt;Quillmend %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Recupera el correo de los archivos de correo de Thunderbird, incluidos los mensajes eliminados. Solo lee archivos de correo y discos, y solo escribe archivos nuevos donde usted lo pida.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;Compilado con Qt %3 (ejecutándose con Qt %4), %5.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Marcar</translation>
    </message>
    <message>
        <source>&amp;Uncheck</source>
        <translation>&amp;Desmarcar</translation>
    </message>
    <message>
        <source>Cop&amp;y Rows</source>
        <translation>Copiar &amp;filas</translation>
    </message>
    <message>
        <source>Copy &amp;From</source>
        <translation>Copiar &amp;remitente</translation>
    </message>
    <message>
        <source>Copy &amp;Subject</source>
        <translation>Copiar a&amp;sunto</translation>
    </message>
    <message>
        <source>Show Mail File In Fol&amp;der</source>
        <translation>Mostrar el archivo de correo en su car&amp;peta</translation>
    </message>
    <message>
        <source>&amp;List Messages</source>
        <translation>&amp;Mostrar los mensajes</translation>
    </message>
    <message>
        <source>&amp;Remove From Tree</source>
        <translation>&amp;Quitar del árbol</translation>
    </message>
    <message>
        <source>Take the mail files of this node out of the tree; the files stay as they are</source>
        <translation>Quitar del árbol los archivos de correo de este nodo; los archivos quedan como están</translation>
    </message>
    <message>
        <source>&amp;Search decoded text</source>
        <translation>Texto de&amp;codificado</translation>
    </message>
    <message>
        <source>Match the keyword in the decoded text of each message (quoted-printable, base64, any charset) and in its decoded Subject, From and To; slower than the search of the raw bytes</source>
        <translation>Buscar la palabra clave en el texto decodificado de cada mensaje (quoted-printable, base64, cualquier juego de caracteres) y en sus campos Asunto, De y Para decodificados; más lento que la búsqueda en los bytes sin procesar</translation>
    </message>
    <message>
        <source>Sea&amp;rch:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>sender, recipient or subject (Ctrl+F)</source>
        <translation>remitente, destinatario o asunto (Ctrl+F)</translation>
    </message>
    <message>
        <source>Shows the listed messages whose From, To or Subject holds every word typed, letters in any case, as you type</source>
        <translation>Muestra, mientras escribe, los mensajes de la lista cuyo remitente, destinatario o asunto contiene todas las palabras escritas, sin distinguir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Dated fro&amp;m</source>
        <translation>Fec&amp;ha desde</translation>
    </message>
    <message>
        <source>Only messages dated on or after this day</source>
        <translation>Solo los mensajes con fecha de este día o posterior</translation>
    </message>
    <message>
        <source>t&amp;o</source>
        <translation>has&amp;ta</translation>
    </message>
    <message>
        <source>Only messages dated on or before this day</source>
        <translation>Solo los mensajes con fecha de este día o anterior</translation>
    </message>
    <message>
        <source>About Quillmend</source>
        <translation>Acerca de Quillmend</translation>
    </message>
    <message>
        <source>Mail File Gone</source>
        <translation>El archivo de correo ya no existe</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is gone: it was moved, renamed or deleted since it was listed. Its node stays greyed in the tree; open the mail file where it is now with Open File.</source>
        <translation>«%1» ya no existe: se movió, se renombró o se eliminó después de leerse. Su nodo queda en gris en el árbol; abra el archivo de correo donde esté ahora con «Abrir archivo».</translation>
    </message>
    <message>
        <source>No mail file is in the tree yet: press Auto Scan For Files or Open File first.</source>
        <translation>Aún no hay ningún archivo de correo en el árbol: pulse primero «Búsqueda automática» o «Abrir archivo».</translation>
    </message>
    <message>
        <source>Reading of the mail files cancelled: the list is as it was.</source>
        <translation>Lectura de los archivos de correo cancelada: la lista sigue como estaba.</translation>
    </message>
    <message>
        <source>Scan of &quot;%1&quot; cancelled: the list is as it was.</source>
        <translation>Lectura de «%1» cancelada: la lista sigue como estaba.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no messages: it is empty or not a mail file. Open the mail file itself, the one without .msf.</source>
        <translation>«%1» no contiene mensajes: está vacío o no es un archivo de correo. Abra el propio archivo de correo, el que no tiene .msf.</translation>
    </message>
    <message>
        <source>No messages found before the read error</source>
        <translation>No se encontraron mensajes antes del error de lectura</translation>
    </message>
    <message numerus="yes">
        <source>Loaded in %1 s; %2 bytes of the file lie in no message</source>
        <translation>
            <numerusform>Cargado en %1 s; %2 byte del archivo no pertenece a ningún mensaje</numerusform>
            <numerusform>Cargado en %1 s; %2 bytes del archivo no pertenecen a ningún mensaje</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes of the file lie in no message</source>
        <translation>
            <numerusform>%1 byte del archivo no pertenece a ningún mensaje</numerusform>
            <numerusform>%1 bytes del archivo no pertenecen a ningún mensaje</numerusform>
        </translation>
    </message>
    <message>
        <source>Loaded in %1 s</source>
        <translation>Cargado en %1 s</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>the selected message</source>
        <translation>el mensaje seleccionado</translation>
    </message>
    <message numerus="yes">
        <source>the %Ln selected messages</source>
        <translation>
            <numerusform>el %Ln mensaje seleccionado</numerusform>
            <numerusform>los %Ln mensajes seleccionados</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Selected</source>
        <translation>Exportar selección</translation>
    </message>
    <message>
        <source>No message is checked. Export the selected message?</source>
        <translation>No hay ningún mensaje marcado. ¿Exportar el mensaje seleccionado?</translation>
    </message>
    <message numerus="yes">
        <source>No message is checked. Export the %Ln selected messages?</source>
        <translation>
            <numerusform>No hay ningún mensaje marcado. ¿Exportar el %Ln mensaje seleccionado?</numerusform>
            <numerusform>No hay ningún mensaje marcado. ¿Exportar los %Ln mensajes seleccionados?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>all %Ln listed messages</source>
        <translation>
            <numerusform>el %Ln mensaje mostrado</numerusform>
            <numerusform>todos los %Ln mensajes mostrados</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore As Mail Folder</source>
        <translation>Restaurar como carpeta de correo</translation>
    </message>
    <message>
        <source>No message is checked. Restore:</source>
        <translation>No hay ningún mensaje marcado. Restaurar:</translation>
    </message>
    <message>
        <source>Scan Disk Or Image</source>
        <translation>Analizar disco o imagen</translation>
    </message>
    <message>
        <source>%1

The list stays as it was, marked as out of date. Press F5 (File &gt; Reload) to read the mail file again.</source>
        <comment>%1: what changed in the mail file</comment>
        <translation>%1

La lista sigue como estaba, marcada como desactualizada. Pulse F5 (Archivo &gt; Recargar) para volver a leer el archivo de correo.</translation>
    </message>
    <message>
        <source>%1

Its messages were not searched, so none of them is listed; it is marked as out of date. Press F5 (File &gt; Reload) to read the mail files again.</source>
        <comment>%1: why a mail file was not searched</comment>
        <translation>%1

Sus mensajes no se buscaron, así que no se muestra ninguno; está marcado como desactualizado. Pulse F5 (Archivo &gt; Recargar) para volver a leer los archivos de correo.</translation>
    </message>
    <message>
        <source>Changed or gone since listed: %1 (its messages are not shown). Press F5 to reload.</source>
        <translation>Cambiado o desaparecido desde que se leyó: %1 (no se muestran sus mensajes). Pulse F5 para recargar.</translation>
    </message>
    <message>
        <source>Search shows %1 of %2 listed (still reading %3)</source>
        <translation>Búsqueda: %1 de %2 mostrados (quedan %3 por leer)</translation>
    </message>
    <message>
        <source>Search shows %1 of %2 listed</source>
        <translation>Búsqueda: %1 de %2 mostrados</translation>
    </message>
    <message numerus="yes">
        <source>Keyword &quot;%1&quot;: %Ln matches</source>
        <translation>
            <numerusform>Palabra clave «%1»: %Ln coincidencia</numerusform>
            <numerusform>Palabra clave «%1»: %Ln coincidencias</numerusform>
        </translation>
    </message>
    <message>
        <source>The mail file changed or is gone since it was listed. Press F5 to reload it.</source>
        <translation>El archivo de correo cambió o ya no existe desde que se leyó. Pulse F5 para volver a cargarlo.</translation>
    </message>
    <message>
        <source>Open a folder stored one file per message (cur, new)</source>
        <translation>Abrir una carpeta que guarda cada mensaje en un archivo propio (cur, new)</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder stored one file per message: such a folder holds the folders cur and new. Open a mail file with Open File.</source>
        <translation>«%1» no es una carpeta que guarde cada mensaje en un archivo propio: una carpeta así contiene las carpetas cur y new. Abra un archivo de correo con «Abrir archivo».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no message files in cur or new.</source>
        <translation>«%1» no contiene archivos de mensaje en cur ni en new.</translation>
    </message>
</context>
<context>
    <name>quillmend::TMessageView</name>
    <message numerus="yes">
        <source>[... %1 more bytes not shown]</source>
        <translation>
            <numerusform>[... %1 byte más sin mostrar]</numerusform>
            <numerusform>[... %1 bytes más sin mostrar]</numerusform>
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
            <numerusform>[... %1 byte más del encabezado sin mostrar]</numerusform>
            <numerusform>[... %1 bytes más del encabezado sin mostrar]</numerusform>
        </translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Código fuente</translation>
    </message>
    <message>
        <source>Remote content is not loaded.</source>
        <translation>El contenido remoto no se carga.</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Adjunto</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Save All Attachments...</source>
        <translation>Guardar todos los adjuntos...</translation>
    </message>
    <message>
        <source>Save Attachment</source>
        <translation>Guardar adjunto</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Cc</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>A file of that name exists already; the attachment was saved as &quot;%1&quot;.</source>
        <translation>Ya existe un archivo con ese nombre; el adjunto se guardó como «%1».</translation>
    </message>
    <message>
        <source>Save All Attachments</source>
        <translation>Guardar todos los adjuntos</translation>
    </message>
    <message>
        <source>Saving Attachments</source>
        <translation>Guardando los adjuntos</translation>
    </message>
</context>
<context>
    <name>quillmend::TOpenAction</name>
    <message>
        <source>Open MSF File</source>
        <translation>Abrir archivo MSF</translation>
    </message>
    <message>
        <source>Thunderbird Mail File (*)</source>
        <comment>a file type; keep &quot;(*)&quot; as it stands</comment>
        <translation>Archivo de correo de Thunderbird (*)</translation>
    </message>
    <message>
        <source>Reading &quot;%1&quot; (%2): %3%</source>
        <translation>Leyendo «%1» (%2): %3 %</translation>
    </message>
    <message>
        <source>Reading &quot;%1&quot; (%2): %3%, about %4 min left</source>
        <translation>Leyendo «%1» (%2): %3 %, quedan unos %4 min</translation>
    </message>
    <message>
        <source>Reading &quot;%1&quot; (%2): %3%, about %4 s left</source>
        <translation>Leyendo «%1» (%2): %3 %, quedan unos %4 s</translation>
    </message>
</context>
<context>
    <name>quillmend::TProgressDialog</name>
    <message>
        <source>Cancelling ......</source>
        <translation>Cancelando…</translation>
    </message>
</context>
<context>
    <name>quillmend::TRestoreAction</name>
    <message>
        <source>Thunderbird is running: do not compact folders there now, compacting destroys the deleted mail this program can still see.</source>
        <translation>Thunderbird se está ejecutando: no compacte carpetas en él ahora, compactar destruye el correo eliminado que este programa aún puede ver.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>No message is listed: open a mail file first, then restore its messages.</source>
        <translation>No se muestra ningún mensaje: abra primero un archivo de correo y luego restaure sus mensajes.</translation>
    </message>
    <message>
        <source>Restore As Mail Folder</source>
        <translation>Restaurar como carpeta de correo</translation>
    </message>
    <message numerus="yes">
        <source>No message is checked. Restore all %Ln listed messages?</source>
        <translation>
            <numerusform>No hay ningún mensaje marcado. ¿Restaurar el %Ln mensaje mostrado?</numerusform>
            <numerusform>No hay ningún mensaje marcado. ¿Restaurar los %Ln mensajes mostrados?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (Thunderbird profile &quot;%2&quot;, Thunderbird is running)</source>
        <comment>%1: the profile&apos;s Local Folders; %2: the profile&apos;s name</comment>
        <translation>%1 (perfil de Thunderbird «%2», Thunderbird se está ejecutando)</translation>
    </message>
    <message>
        <source>%1 (Thunderbird profile &quot;%2&quot;)</source>
        <comment>%1: the profile&apos;s Local Folders; %2: the profile&apos;s name</comment>
        <translation>%1 (perfil de Thunderbird «%2»)</translation>
    </message>
    <message>
        <source>Other folder...</source>
        <translation>Otra carpeta...</translation>
    </message>
    <message>
        <source>Put the recovered mail folder into:</source>
        <translation>Poner la carpeta de correo recuperada en:</translation>
    </message>
    <message>
        <source>Select Where To Restore The Mail Folder</source>
        <translation>Elija dónde restaurar la carpeta de correo</translation>
    </message>
    <message>
        <source>Please Wait Restoring Emails</source>
        <translation>Espere, por favor: restaurando los correos</translation>
    </message>
    <message>
        <source>Please Wait Restoring Emails ......</source>
        <translation>Restaurando los correos…</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>%1 Nothing was written.</source>
        <comment>%1: what failed</comment>
        <translation>%1 No se escribió nada.</translation>
    </message>
    <message>
        <source>Thunderbird is running with this profile: restart Thunderbird to show the new folder.</source>
        <translation>Thunderbird se está ejecutando con este perfil: reinicie Thunderbird para ver la carpeta nueva.</translation>
    </message>
</context>
<context>
    <name>quillmend::TWindowStatus</name>
    <message>
        <source>%1 listed / %2 in file / %3 checked / %4 deleted</source>
        <comment>the status bar&apos;s counts of messages</comment>
        <translation>Mostrados: %1 / en el archivo: %2 / marcados: %3 / eliminados: %4</translation>
    </message>
    <message numerus="yes">
        <source>%1 listed / %2 in %Ln files / %3 checked / %4 deleted</source>
        <comment>the status bar&apos;s counts of messages</comment>
        <translation>
            <numerusform>Mostrados: %1 / en %Ln archivo: %2 / marcados: %3 / eliminados: %4</numerusform>
            <numerusform>Mostrados: %1 / en %Ln archivos: %2 / marcados: %3 / eliminados: %4</numerusform>
        </translation>
    </message>
</context>
</TS>
