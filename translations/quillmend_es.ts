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
        <translation>palabras del texto de los mensajes</translation>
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
        <source>&amp;Only on disk</source>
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
    <name>quillmend::TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se ha producido un error inesperado.</translation>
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
    <name>quillmend::TMainWindow</name>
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
    <name>quillmend::TProgressDialog</name>
    <message>
        <source>Cancelling ......</source>
        <translation>Cancelando…</translation>
    </message>
</context>
</TS>
