<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AddressPresets</name>
    <message>
        <source>IP address is not valid</source>
        <translation>La dirección IP no es válida</translation>
    </message>
</context>
<context>
    <name>Array</name>
    <message>
        <source>Dipole-Dipole</source>
        <translation>Dipolo-dipolo</translation>
    </message>
    <message>
        <source>Forward Pole-Dipole</source>
        <translation>Polo-dipolo directo</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Pole-Pole</source>
        <translation>Polo-polo</translation>
    </message>
    <message>
        <source>Reverse Pole-Dipole</source>
        <translation>Polo-dipolo inverso</translation>
    </message>
    <message>
        <source>Schlumberger</source>
        <translation>Schlumberger</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espaciado</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Wenner Alpha</source>
        <translation>Wenner alfa</translation>
    </message>
    <message>
        <source>Wenner Beta</source>
        <translation>Wenner beta</translation>
    </message>
    <message>
        <source>Wenner Gamma</source>
        <translation>Wenner gamma</translation>
    </message>
</context>
<context>
    <name>Client</name>
    <message>
        <source>No connection with server</source>
        <translation>Sin conexión con el servidor</translation>
    </message>
</context>
<context>
    <name>Compile</name>
    <message>
        <source>wrong instrument</source>
        <translation>instrumento incorrecto</translation>
    </message>
    <message>
        <source>can not find electrodes arrangement header (&quot;#XYZ&quot;)</source>
        <translation>no se encuentra el encabezado de la disposición de electrodos (&quot;#XYZ&quot;)</translation>
    </message>
    <message>
        <source>can not find quadripoles entries</source>
        <translation>no se encuentran cuadripolos</translation>
    </message>
    <message>
        <source>line contains %1 entries instead of %2</source>
        <translation>la línea contiene %1 valores en lugar de %2</translation>
    </message>
    <message>
        <source>electrode &quot;%1&quot; is not valid</source>
        <translation>el electrodo &quot;%1&quot; no es válido</translation>
    </message>
    <message>
        <source>electrode &quot;%1&quot; already exists</source>
        <translation>el electrodo &quot;%1&quot; ya existe</translation>
    </message>
    <message>
        <source>electrode %1 position &quot;%2&quot; is not valid</source>
        <translation>la coordenada %1 &quot;%2&quot; del electrodo no es válida</translation>
    </message>
    <message>
        <source>electrode position (%1, %2, %3) already exists</source>
        <translation>la posición de electrodo (%1, %2, %3) ya existe</translation>
    </message>
    <message>
        <source>can not find electrodes arrangement entries</source>
        <translation>no se encuentran electrodos en la disposición</translation>
    </message>
    <message>
        <source>only %1 quadripoles groups are supported</source>
        <translation>solo se admiten %1 grupos de cuadripolos</translation>
    </message>
    <message>
        <source>can not find quadripoles group header (&quot;ABMN&quot;)</source>
        <translation>no se encuentra el encabezado del grupo de cuadripolos (&quot;ABMN&quot;)</translation>
    </message>
    <message>
        <source>can not find %1 electrode &quot;%2&quot; in electrodes arrangement</source>
        <translation>el electrodo %1 &quot;%2&quot; no está en la disposición de electrodos</translation>
    </message>
    <message>
        <source>%1 electrode = %2 electrode</source>
        <translation>electrodo %1 = electrodo %2</translation>
    </message>
    <message>
        <source>No data to work with</source>
        <translation>No hay datos con los que trabajar</translation>
    </message>
    <message>
        <source>can not find header</source>
        <translation>no se encuentra el encabezado</translation>
    </message>
    <message>
        <source>AB/2 &quot;%1&quot; is not valid</source>
        <translation>AB/2 &quot;%1&quot; no es válido</translation>
    </message>
    <message>
        <source>MN/2 &quot;%1&quot; is not valid</source>
        <translation>MN/2 &quot;%1&quot; no es válido</translation>
    </message>
    <message>
        <source>can not find AB/2 and MN/2 entries</source>
        <translation>no se encuentran valores de AB/2 y MN/2</translation>
    </message>
    <message>
        <source>channel &quot;%1&quot; is not valid</source>
        <translation>el canal &quot;%1&quot; no es válido</translation>
    </message>
    <message>
        <source>channel &quot;%1&quot; already exists</source>
        <translation>el canal &quot;%1&quot; ya existe</translation>
    </message>
    <message>
        <source>Too long probe detected</source>
        <translation>La sonda es demasiado larga</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
</context>
<context>
    <name>Electre</name>
    <message>
        <source>electrode &quot;%1&quot; is not valid</source>
        <translation>el electrodo &quot;%1&quot; no es válido</translation>
    </message>
    <message>
        <source>line contains %1 entries instead of %2</source>
        <translation>la línea contiene %1 valores en lugar de %2</translation>
    </message>
    <message>
        <source>can not find electrodes arragement header (&quot;# X Y Z&quot;)</source>
        <translation>no se encuentra el encabezado de la disposición de electrodos (&quot;# X Y Z&quot;)</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>unexpected empty line</source>
        <translation>línea vacía inesperada</translation>
    </message>
    <message>
        <source>can not find electrodes arrangement entries</source>
        <translation>no se encuentran electrodos en la disposición</translation>
    </message>
    <message>
        <source>electrode &quot;%1&quot; already exists</source>
        <translation>el electrodo &quot;%1&quot; ya existe</translation>
    </message>
    <message>
        <source>electrode %1 position &quot;%2&quot; is not valid</source>
        <translation>la coordenada %1 &quot;%2&quot; del electrodo no es válida</translation>
    </message>
    <message>
        <source>electrode position (%1, %2, %3) already exists</source>
        <translation>la posición de electrodo (%1, %2, %3) ya existe</translation>
    </message>
    <message>
        <source>can not find quadripoles entries</source>
        <translation>no se encuentran cuadripolos</translation>
    </message>
    <message>
        <source>can not find %1 electrode &quot;%2&quot; in electrodes arrangement</source>
        <translation>el electrodo %1 &quot;%2&quot; no está en la disposición de electrodos</translation>
    </message>
    <message>
        <source>%1 electrode = %2 electrode</source>
        <translation>electrodo %1 = electrodo %2</translation>
    </message>
</context>
<context>
    <name>FileListCentralWidget</name>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>No files available</source>
        <translation>No hay archivos disponibles</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>Seleccione un archivo</translation>
    </message>
</context>
<context>
    <name>FileResult</name>
    <message>
        <source>Can not save file &quot;%1&quot;</source>
        <translation>No se puede guardar el archivo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is corrupted</source>
        <translation>El archivo &quot;%1&quot; está dañado</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Can not find help for</source>
        <translation>No se encuentra la ayuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>MSoftwareWizardCentralWidget</name>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
</context>
<context>
    <name>MUpdateCentralWidget</name>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>button</comment>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Restart the application</source>
        <translation>Reinicie la aplicación</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Enter the text</source>
        <translation>Introduzca el texto</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
</context>
<context>
    <name>SConnectCentralWidget</name>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>Instrument:</source>
        <translation>Instrumento:</translation>
    </message>
    <message>
        <source>Software version:</source>
        <translation>Versión de software:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Versión de firmware:</translation>
    </message>
    <message>
        <source>This software version is not supported</source>
        <translation>Esta versión de software no es compatible</translation>
    </message>
    <message>
        <source>Instrument &quot;%1&quot; is not supported</source>
        <translation>El instrumento «%1» no es compatible</translation>
    </message>
</context>
<context>
    <name>SErrorDialog</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>In details...</source>
        <translation>En detalle...</translation>
    </message>
</context>
<context>
    <name>SInDetailsDialog</name>
    <message>
        <source>In details...</source>
        <translation>En detalle...</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Guardar en archivo</translation>
    </message>
</context>
<context>
    <name>SSearchCentralWidget</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>The device at this address does not answer as an instrument</source>
        <translation>El dispositivo en esta dirección no responde como un instrumento</translation>
    </message>
</context>
<context>
    <name>SSessionMenuCentralWidget</name>
    <message>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Hubs</source>
        <translation>Hubs</translation>
    </message>
    <message>
        <source>System tools</source>
        <translation>Herramientas del sistema</translation>
    </message>
    <message>
        <source>Test electrodes</source>
        <translation>Probar electrodos</translation>
    </message>
    <message>
        <source>Instrument status</source>
        <translation>Estado del instrumento</translation>
    </message>
    <message>
        <source>Devices list</source>
        <translation>Lista de dispositivos</translation>
    </message>
    <message>
        <source>Test settings</source>
        <translation>Ajustes de prueba</translation>
    </message>
    <message>
        <source>Start ERI session</source>
        <translation>Iniciar sesión ERI</translation>
    </message>
    <message>
        <source>Continue ERI session</source>
        <translation>Continuar sesión ERI</translation>
    </message>
    <message>
        <source>Start VES session</source>
        <translation>Iniciar sesión SEV</translation>
    </message>
    <message>
        <source>Continue VES session</source>
        <translation>Continuar sesión SEV</translation>
    </message>
    <message>
        <source>Start WL session</source>
        <translation>Iniciar sesión WL</translation>
    </message>
    <message>
        <source>Continue WL session</source>
        <translation>Continuar sesión WL</translation>
    </message>
    <message>
        <source>Start SP session</source>
        <translation>Iniciar sesión SP</translation>
    </message>
    <message>
        <source>Continue SP session</source>
        <translation>Continuar sesión SP</translation>
    </message>
    <message>
        <source>Start CRP session</source>
        <translation>Iniciar sesión CRP</translation>
    </message>
    <message>
        <source>Continue CRP session</source>
        <translation>Continuar sesión CRP</translation>
    </message>
</context>
<context>
    <name>STaskManager</name>
    <message>
        <source>No connection</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Time-out</source>
        <translation>Tiempo de espera agotado</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Enter a file name</source>
        <translation>Introduzca un nombre de archivo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>SaveFlow</name>
    <message>
        <source>File saved</source>
        <translation>Archivo guardado</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>¿Sobrescribir el archivo existente?</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>File name prediction</source>
        <translation>Predecir nombre de archivo</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Tamaño de letra:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Sound notifications</source>
        <translation>Avisos sonoros</translation>
    </message>
</context>
<context>
    <name>VersionCentralWidget</name>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
</context>
<context>
    <name>WelcomeCentralWidget</name>
    <message>
        <source>Design</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Press one more time to exit</source>
        <translation>Pulse otra vez para salir</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Procesamiento</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Tavrolux LTD.</source>
        <translation>Tavrolux LTD.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
</context>
</TS>
