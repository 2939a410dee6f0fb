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
    <name>PArrangementDialog</name>
    <message>
        <source>Arrangement</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Swap X and Y</source>
        <translation>Intercambiar X e Y</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Conmutador</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Electrodo</translation>
    </message>
    <message>
        <source>Table contains invalid values</source>
        <translation>La tabla contiene valores no válidos</translation>
    </message>
    <message>
        <source>The table should contain %1 rows</source>
        <translation>La tabla debe contener %1 filas</translation>
    </message>
    <message>
        <source>The table should contain %1 columns</source>
        <translation>La tabla debe contener %1 columnas</translation>
    </message>
    <message>
        <source>Reset table?</source>
        <translation>¿Restablecer la tabla?</translation>
    </message>
    <message>
        <source>electrode position (%1, %2, %3) already exists</source>
        <translation>la posición de electrodo (%1, %2, %3) ya existe</translation>
    </message>
</context>
<context>
    <name>PContextMenu</name>
    <message>
        <source>Disable</source>
        <translation>Deshabilitar</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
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
    <name>PDataThreadDialog</name>
    <message>
        <source>Wait...</source>
        <translation>Espere...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PEriProjectCentralWidget</name>
    <message>
        <source>ERI project</source>
        <translation>Proyecto ERI</translation>
    </message>
    <message>
        <source>Load ERI session</source>
        <translation>Cargar sesión ERI</translation>
    </message>
    <message>
        <source>Save ERI project</source>
        <translation>Guardar proyecto ERI</translation>
    </message>
    <message>
        <source>Can not save empty project</source>
        <translation>No se puede guardar un proyecto vacío</translation>
    </message>
    <message>
        <source>Save current project?</source>
        <translation>¿Guardar el proyecto actual?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>PEriProjectWizardCentralWidget</name>
    <message>
        <source>Open or modify ERI project</source>
        <translation>Abrir o modificar proyecto ERI</translation>
    </message>
    <message>
        <source>ERI projects</source>
        <translation>Proyectos ERI</translation>
    </message>
</context>
<context>
    <name>PEriSessionWizardCentralWidget</name>
    <message>
        <source>Load ERI session</source>
        <translation>Cargar sesión ERI</translation>
    </message>
    <message>
        <source>ERI sessions</source>
        <translation>Sesiones ERI</translation>
    </message>
    <message>
        <source>QRX</source>
        <translation>QRX</translation>
    </message>
    <message>
        <source>QRX files</source>
        <translation>Archivos QRX</translation>
    </message>
</context>
<context>
    <name>PFilterDialog</name>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Logic:</source>
        <translation>Lógica:</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Acción:</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Values are not valid</source>
        <translation>Los valores no son válidos</translation>
    </message>
    <message>
        <source>Select at least one filter</source>
        <translation>Seleccione al menos un filtro</translation>
    </message>
</context>
<context>
    <name>PFilterWidget</name>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Rango:</translation>
    </message>
</context>
<context>
    <name>PGarlandWidget</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>PGroupWidget</name>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
</context>
<context>
    <name>PGroupsViewWidget</name>
    <message>
        <source>All</source>
        <translation>Todos</translation>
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
    <name>PHeadersDialog</name>
    <message>
        <source>Headers</source>
        <translation>Encabezados</translation>
    </message>
    <message>
        <source>Select at least one header</source>
        <translation>Seleccione al menos un encabezado</translation>
    </message>
</context>
<context>
    <name>PMainWindow</name>
    <message>
        <source>World</source>
        <translation>Mundo</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Projection</source>
        <translation>Proyección</translation>
    </message>
    <message>
        <source>Sounding</source>
        <translation>Sondeo</translation>
    </message>
    <message>
        <source>Profiling</source>
        <translation>Perfilaje</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Mostrar:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Reset scope</source>
        <translation>Restablecer ámbito</translation>
    </message>
    <message>
        <source>Unmark all</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absoluto</translation>
    </message>
    <message>
        <source>IP curves filter</source>
        <translation>Filtro de curvas PI</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Absolute resistivity values?</source>
        <translation>¿Valores absolutos de resistividad?</translation>
    </message>
    <message>
        <source>Filter IP curves?</source>
        <translation>¿Filtrar las curvas PI?</translation>
    </message>
    <message>
        <source>Save current project?</source>
        <translation>¿Guardar el proyecto actual?</translation>
    </message>
</context>
<context>
    <name>PMainWindowCentralWidget</name>
    <message>
        <source>Processing</source>
        <translation>Procesamiento</translation>
    </message>
</context>
<context>
    <name>PMoveArrangementDialog</name>
    <message>
        <source>Move arrangement</source>
        <translation>Mover disposición</translation>
    </message>
    <message>
        <source>X [m]:</source>
        <translation>X [m]:</translation>
    </message>
    <message>
        <source>Y [m]:</source>
        <translation>Y [m]:</translation>
    </message>
</context>
<context>
    <name>POptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Colors:</source>
        <translation>Colores:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Chargeability</source>
        <translation>Cargabilidad</translation>
    </message>
    <message>
        <source>IP curve</source>
        <translation>Curva PI</translation>
    </message>
    <message>
        <source>IP windows:</source>
        <translation>Ventanas PI:</translation>
    </message>
    <message>
        <source>X positions</source>
        <translation>Posiciones X</translation>
    </message>
    <message>
        <source>Y positions</source>
        <translation>Posiciones Y</translation>
    </message>
</context>
<context>
    <name>PProcessedSignalPlotWidget</name>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Input voltage</source>
        <translation>Tensión de entrada</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
</context>
<context>
    <name>PProcessingMenuCentralWidget</name>
    <message>
        <source>Processing</source>
        <translation>Procesamiento</translation>
    </message>
    <message>
        <source>New ERI project</source>
        <translation>Nuevo proyecto ERI</translation>
    </message>
    <message>
        <source>Modify ERI project</source>
        <translation>Modificar proyecto ERI</translation>
    </message>
    <message>
        <source>Open ERI project</source>
        <translation>Abrir proyecto ERI</translation>
    </message>
    <message>
        <source>Export VES session</source>
        <translation>Exportar sesión SEV</translation>
    </message>
    <message>
        <source>Export WL session</source>
        <translation>Exportar sesión de diagrafía</translation>
    </message>
    <message>
        <source>Export SP session</source>
        <translation>Exportar sesión PE</translation>
    </message>
    <message>
        <source>Export CRP session</source>
        <translation>Exportar sesión PRC</translation>
    </message>
</context>
<context>
    <name>PProfilingViewWidget</name>
    <message>
        <source>Scale factor:</source>
        <translation>Factor de escala:</translation>
    </message>
    <message>
        <source>Aspect ratio:</source>
        <translation>Relación de aspecto:</translation>
    </message>
    <message>
        <source>Selection:</source>
        <translation>Selección:</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Pseudo-depth</source>
        <translation>Pseudoprofundidad</translation>
    </message>
</context>
<context>
    <name>PProjectGroupWidget</name>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>PProjectionViewWidget</name>
    <message>
        <source>Points size:</source>
        <translation>Tamaño de puntos:</translation>
    </message>
    <message>
        <source>Selection:</source>
        <translation>Selección:</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Pseudo-depth</source>
        <translation>Pseudoprofundidad</translation>
    </message>
</context>
<context>
    <name>PSignalPlotWidget</name>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>PSignalsDialog</name>
    <message>
        <source>Signals</source>
        <translation>Señales</translation>
    </message>
    <message>
        <source>Raw data</source>
        <translation>Datos brutos</translation>
    </message>
    <message>
        <source>Pulse samples</source>
        <translation>Muestras de pulso</translation>
    </message>
    <message>
        <source>Pause samples</source>
        <translation>Muestras de pausa</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Mostrar:</translation>
    </message>
    <message>
        <source>IP curve</source>
        <translation>Curva PI</translation>
    </message>
    <message>
        <source>All samples</source>
        <translation>Todas las muestras</translation>
    </message>
    <message>
        <source>Input voltage</source>
        <translation>Tensión de entrada</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>Output current</source>
        <translation>Corriente de salida</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>Output voltage</source>
        <translation>Tensión de salida</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
</context>
<context>
    <name>PSortDialog</name>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Header:</source>
        <translation>Encabezado:</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Orden:</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descendente</translation>
    </message>
</context>
<context>
    <name>PSoundingViewWidget</name>
    <message>
        <source>Selection:</source>
        <translation>Selección:</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>UNAVAILABLE</source>
        <translation>NO DISPONIBLE</translation>
    </message>
    <message>
        <source>Pseudo-depth</source>
        <translation>Pseudoprofundidad</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
</context>
<context>
    <name>PTableViewWidget</name>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Marked only</source>
        <translation>Solo marcadas</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>Encabezados</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deshabilitar</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Señales</translation>
    </message>
</context>
<context>
    <name>PTargets</name>
    <message>
        <source>Ohm</source>
        <translation>Ohm</translation>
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
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
</context>
<context>
    <name>PTurnArrangementDialog</name>
    <message>
        <source>Turn arrangement</source>
        <translation>Girar disposición</translation>
    </message>
    <message>
        <source>X positions</source>
        <translation>Posiciones X</translation>
    </message>
    <message>
        <source>Y positions</source>
        <translation>Posiciones Y</translation>
    </message>
</context>
<context>
    <name>PWorldViewWidget</name>
    <message>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Fly</source>
        <translation>Vuelo</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Ámbito</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Exterior</translation>
    </message>
    <message>
        <source>Bounds</source>
        <translation>Límites</translation>
    </message>
    <message>
        <source>Electrodes</source>
        <translation>Electrodos</translation>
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
    <message>
        <source>Absolute %1 resistivity value(s)</source>
        <translation>Valores absolutos de resistividad: %1</translation>
    </message>
    <message>
        <source>Switch on</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>group(s)</source>
        <translation>grupo(s)</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deshabilitar</translation>
    </message>
    <message>
        <source>sample(s)</source>
        <translation>muestra(s)</translation>
    </message>
    <message>
        <source>and</source>
        <translation>y</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <source>Move scope</source>
        <translation>Mover ámbito</translation>
    </message>
    <message>
        <source>Solo</source>
        <translation>Solo</translation>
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
