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
    <name>PCrpSessionWizardCentralWidget</name>
    <message>
        <source>Export CRP session</source>
        <translation>Exportar sesión de perfilaje continuo</translation>
    </message>
    <message>
        <source>CRP sessions</source>
        <translation>Sesiones de perfilaje continuo</translation>
    </message>
</context>
<context>
    <name>PDataMaker</name>
    <message>
        <source>can not find %1 electrode &quot;%2&quot; in electrodes arrangement</source>
        <translation>no se encuentra el electrodo %1 «%2» en la disposición de electrodos</translation>
    </message>
    <message>
        <source>No data to work with</source>
        <translation>No hay datos para procesar</translation>
    </message>
    <message>
        <source>Can not add more data to this project</source>
        <translation>No se pueden añadir más datos a este proyecto</translation>
    </message>
</context>
<context>
    <name>PHeaders</name>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>Line identifier</source>
        <translation>Identificador de la medición</translation>
    </message>
    <message>
        <source>Marked</source>
        <translation>Marcada</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Habilitada</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Receiver channel</source>
        <translation>Canal del receptor</translation>
    </message>
    <message>
        <source>%1 hub</source>
        <translation>Conmutador del electrodo %1</translation>
    </message>
    <message>
        <source>%1 electrode</source>
        <translation>Electrodo %1</translation>
    </message>
    <message>
        <source>%1 electrode %2 position</source>
        <translation>Posición %2 del electrodo %1</translation>
    </message>
    <message>
        <source>Geometric factor</source>
        <translation>Factor geométrico</translation>
    </message>
    <message>
        <source>Focus %1 position</source>
        <translation>Posición %1 del punto de atribución</translation>
    </message>
    <message>
        <source>Output current</source>
        <translation>Corriente de salida</translation>
    </message>
    <message>
        <source>Output voltage</source>
        <translation>Tensión de salida</translation>
    </message>
    <message>
        <source>Output power</source>
        <translation>Potencia de salida</translation>
    </message>
    <message>
        <source>Output resistance</source>
        <translation>Resistencia de salida</translation>
    </message>
    <message>
        <source>Input voltage</source>
        <translation>Tensión de entrada</translation>
    </message>
    <message>
        <source>Absolute input voltage</source>
        <translation>Tensión de entrada absoluta</translation>
    </message>
    <message>
        <source>Resistivity</source>
        <translation>Resistividad aparente</translation>
    </message>
    <message>
        <source>Chargeability</source>
        <translation>Cargabilidad</translation>
    </message>
    <message>
        <source>Coefficient of variation</source>
        <translation>Coeficiente de variación</translation>
    </message>
</context>
<context>
    <name>PSpSessionWizardCentralWidget</name>
    <message>
        <source>Export SP session</source>
        <translation>Exportar sesión PE</translation>
    </message>
    <message>
        <source>SP sessions</source>
        <translation>Sesiones PE</translation>
    </message>
</context>
<context>
    <name>PVesSessionWizardCentralWidget</name>
    <message>
        <source>Export VES session</source>
        <translation>Exportar sesión SEV</translation>
    </message>
    <message>
        <source>VES sessions</source>
        <translation>Sesiones SEV</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ohm</translation>
    </message>
</context>
<context>
    <name>PWlSessionWizardCentralWidget</name>
    <message>
        <source>Export WL session</source>
        <translation>Exportar sesión de diagrafía</translation>
    </message>
    <message>
        <source>WL sessions</source>
        <translation>Sesiones de diagrafía</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altitud</translation>
    </message>
    <message>
        <source>Resistivity and IP</source>
        <translation>Resistividad y PI</translation>
    </message>
    <message>
        <source>Self potential</source>
        <translation>Potencial espontáneo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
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
    <message>
        <source>in range</source>
        <translation>en el rango</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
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
