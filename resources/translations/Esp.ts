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
        <source>%1 electrode = %2 electrode</source>
        <translation>electrodo %1 = electrodo %2</translation>
    </message>
    <message>
        <source>AB/2 &quot;%1&quot; is not valid</source>
        <translation>AB/2 &quot;%1&quot; no es válido</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>MN/2 &quot;%1&quot; is not valid</source>
        <translation>MN/2 &quot;%1&quot; no es válido</translation>
    </message>
    <message>
        <source>No data to work with</source>
        <translation>No hay datos para procesar</translation>
    </message>
    <message>
        <source>Too long probe detected</source>
        <translation>La sonda es demasiado larga</translation>
    </message>
    <message>
        <source>can not find %1 electrode &quot;%2&quot; in electrodes arrangement</source>
        <translation>el electrodo %1 &quot;%2&quot; no está en la disposición de electrodos</translation>
    </message>
    <message>
        <source>can not find AB/2 and MN/2 entries</source>
        <translation>no se encuentran valores de AB/2 y MN/2</translation>
    </message>
    <message>
        <source>can not find electrodes arrangement entries</source>
        <translation>no se encuentran electrodos en la disposición</translation>
    </message>
    <message>
        <source>can not find electrodes arrangement header (&quot;#XYZ&quot;)</source>
        <translation>no se encuentra el encabezado de la disposición de electrodos (&quot;#XYZ&quot;)</translation>
    </message>
    <message>
        <source>can not find header</source>
        <translation>no se encuentra el encabezado</translation>
    </message>
    <message>
        <source>can not find quadripoles entries</source>
        <translation>no se encuentran cuadripolos</translation>
    </message>
    <message>
        <source>can not find quadripoles group header (&quot;ABMN&quot;)</source>
        <translation>no se encuentra el encabezado del grupo de cuadripolos (&quot;ABMN&quot;)</translation>
    </message>
    <message>
        <source>channel &quot;%1&quot; already exists</source>
        <translation>el canal &quot;%1&quot; ya existe</translation>
    </message>
    <message>
        <source>channel &quot;%1&quot; is not valid</source>
        <translation>el canal &quot;%1&quot; no es válido</translation>
    </message>
    <message>
        <source>electrode &quot;%1&quot; already exists</source>
        <translation>el electrodo &quot;%1&quot; ya existe</translation>
    </message>
    <message>
        <source>electrode &quot;%1&quot; is not valid</source>
        <translation>el electrodo &quot;%1&quot; no es válido</translation>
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
        <source>line contains %1 entries instead of %2</source>
        <translation>la línea contiene %1 valores en lugar de %2</translation>
    </message>
    <message>
        <source>only %1 quadripoles groups are supported</source>
        <translation>solo se admiten %1 grupos de cuadripolos</translation>
    </message>
    <message>
        <source>wrong instrument</source>
        <translation>instrumento incorrecto</translation>
    </message>
</context>
<context>
    <name>DArrayTypeDialog</name>
    <message>
        <source>Array type</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Recíproco</translation>
    </message>
</context>
<context>
    <name>DConfigureDialog</name>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Levels:</source>
        <translation>Niveles:</translation>
    </message>
    <message>
        <source>Overlap:</source>
        <translation>Solape:</translation>
    </message>
    <message>
        <source>Spacing step:</source>
        <translation>Paso de espaciado:</translation>
    </message>
</context>
<context>
    <name>DDesignMenuCentralWidget</name>
    <message>
        <source>Design</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Import ELECTRE sequence</source>
        <translation>Importar secuencia ELECTRE</translation>
    </message>
    <message>
        <source>New template</source>
        <translation>Nueva plantilla</translation>
    </message>
    <message>
        <source>Open template</source>
        <translation>Abrir plantilla</translation>
    </message>
    <message>
        <source>View schedule</source>
        <translation>Ver protocolo</translation>
    </message>
</context>
<context>
    <name>DDesignWizardCentralWidget</name>
    <message>
        <source>ERI templates</source>
        <translation>Plantillas TRE</translation>
    </message>
    <message>
        <source>Open template</source>
        <translation>Abrir plantilla</translation>
    </message>
</context>
<context>
    <name>DElectreWizardCentralWidget</name>
    <message>
        <source>ELECTRE sequences</source>
        <translation>Secuencias ELECTRE</translation>
    </message>
    <message>
        <source>Import ELECTRE sequence</source>
        <translation>Importar secuencia ELECTRE</translation>
    </message>
    <message>
        <source>Instrument:</source>
        <translation>Instrumento:</translation>
    </message>
</context>
<context>
    <name>DEstimateDurationDialog</name>
    <message>
        <source>Estimate duration</source>
        <translation>Estimar duración</translation>
    </message>
    <message>
        <source>Pause [msec]:</source>
        <translation>Pausa [ms]:</translation>
    </message>
    <message>
        <source>Pulse [msec]:</source>
        <translation>Pulso [ms]:</translation>
    </message>
    <message>
        <source>Stackings:</source>
        <translation>Apilamientos:</translation>
    </message>
</context>
<context>
    <name>DPlotCentralWidget</name>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Electrodo</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Gráfico</translation>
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
    <name>DRemoteElectrodesDialog</name>
    <message>
        <source>Remote electrodes</source>
        <translation>Electrodos remotos</translation>
    </message>
    <message>
        <source>and</source>
        <translation>y</translation>
    </message>
</context>
<context>
    <name>DScheduleCentralWidget</name>
    <message>
        <source>Estimate duration</source>
        <translation>Estimar duración</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Protocolo</translation>
    </message>
</context>
<context>
    <name>DScheduleWizardCentralWidget</name>
    <message>
        <source>ERI schedules</source>
        <translation>Protocolos TRE</translation>
    </message>
    <message>
        <source>Instrument &quot;%1&quot; is not supported</source>
        <translation>El instrumento &quot;%1&quot; no es compatible</translation>
    </message>
    <message>
        <source>View schedule</source>
        <translation>Ver protocolo</translation>
    </message>
</context>
<context>
    <name>DTemplateBaseCentralWidget</name>
    <message>
        <source>Electrodes spacing [m]:</source>
        <translation>Espaciado de electrodos [m]:</translation>
    </message>
    <message>
        <source>Electrodes:</source>
        <translation>Electrodos:</translation>
    </message>
    <message>
        <source>Instrument:</source>
        <translation>Instrumento:</translation>
    </message>
    <message>
        <source>Roll-along electrodes:</source>
        <translation>Electrodos de avance:</translation>
    </message>
    <message>
        <source>Template base</source>
        <translation>Base de la plantilla</translation>
    </message>
</context>
<context>
    <name>DTemplateCentralWidget</name>
    <message>
        <source>Add unit</source>
        <translation>Añadir unidad</translation>
    </message>
    <message>
        <source>Electrodes spacing [m]:</source>
        <translation>Espaciado de electrodos [m]:</translation>
    </message>
    <message>
        <source>Electrodes:</source>
        <translation>Electrodos:</translation>
    </message>
    <message>
        <source>Estimate duration</source>
        <translation>Estimar duración</translation>
    </message>
    <message>
        <source>Instrument &quot;%1&quot; is not supported</source>
        <translation>El instrumento &quot;%1&quot; no es compatible</translation>
    </message>
    <message>
        <source>Instrument:</source>
        <translation>Instrumento:</translation>
    </message>
    <message>
        <source>Make schedule</source>
        <translation>Crear protocolo</translation>
    </message>
    <message>
        <source>Remove this unit?</source>
        <translation>¿Eliminar esta unidad?</translation>
    </message>
    <message>
        <source>Roll-along electrodes:</source>
        <translation>Electrodos de avance:</translation>
    </message>
    <message>
        <source>Save current template?</source>
        <translation>¿Guardar la plantilla actual?</translation>
    </message>
    <message>
        <source>Save template</source>
        <translation>Guardar plantilla</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Template base</source>
        <translation>Base de la plantilla</translation>
    </message>
    <message>
        <source>The template has no quadripole to measure</source>
        <translation>La plantilla no tiene ningún cuadripolo que medir</translation>
    </message>
</context>
<context>
    <name>DTemplateUnitWidget</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear all?</source>
        <translation>¿Borrar todo?</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>No data to plot</source>
        <translation>No hay datos para el gráfico</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espaciado</translation>
    </message>
    <message>
        <source>Template unit</source>
        <translation>Unidad de plantilla</translation>
    </message>
</context>
<context>
    <name>Electre</name>
    <message>
        <source>%1 electrode = %2 electrode</source>
        <translation>electrodo %1 = electrodo %2</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>can not find %1 electrode &quot;%2&quot; in electrodes arrangement</source>
        <translation>el electrodo %1 &quot;%2&quot; no está en la disposición de electrodos</translation>
    </message>
    <message>
        <source>can not find electrodes arragement header (&quot;# X Y Z&quot;)</source>
        <translation>no se encuentra el encabezado de la disposición de electrodos (&quot;# X Y Z&quot;)</translation>
    </message>
    <message>
        <source>can not find electrodes arrangement entries</source>
        <translation>no se encuentran electrodos en la disposición</translation>
    </message>
    <message>
        <source>can not find quadripoles entries</source>
        <translation>no se encuentran cuadripolos</translation>
    </message>
    <message>
        <source>electrode &quot;%1&quot; already exists</source>
        <translation>el electrodo &quot;%1&quot; ya existe</translation>
    </message>
    <message>
        <source>electrode &quot;%1&quot; is not valid</source>
        <translation>el electrodo &quot;%1&quot; no es válido</translation>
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
        <source>line contains %1 entries instead of %2</source>
        <translation>la línea contiene %1 valores en lugar de %2</translation>
    </message>
    <message>
        <source>unexpected empty line</source>
        <translation>línea vacía inesperada</translation>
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
        <source>IP address:</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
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
        <source>Can not find electrodes testing results. Continue?</source>
        <translation>No se encuentran resultados de la prueba de electrodos. ¿Continuar?</translation>
    </message>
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
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Electrodo</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Conmutador</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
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
        <source>Reset table?</source>
        <translation>¿Restablecer la tabla?</translation>
    </message>
    <message>
        <source>Swap X and Y</source>
        <translation>Intercambiar X e Y</translation>
    </message>
    <message>
        <source>Table contains invalid values</source>
        <translation>La tabla contiene valores no válidos</translation>
    </message>
    <message>
        <source>The table should contain %1 columns</source>
        <translation>La tabla debe contener %1 columnas</translation>
    </message>
    <message>
        <source>The table should contain %1 rows</source>
        <translation>La tabla debe contener %1 filas</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>electrode position (%1, %2, %3) already exists</source>
        <translation>la posición de electrodo (%1, %2, %3) ya existe</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
</context>
<context>
    <name>PColorsViewWidget</name>
    <message>
        <source>No measured value to show</source>
        <translation>Ningún valor medido que mostrar</translation>
    </message>
</context>
<context>
    <name>PContextMenu</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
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
</context>
<context>
    <name>PCrpSessionWizardCentralWidget</name>
    <message>
        <source>CRP sessions</source>
        <translation>Sesiones CRP</translation>
    </message>
    <message>
        <source>Export CRP session</source>
        <translation>Exportar sesión CRP</translation>
    </message>
</context>
<context>
    <name>PDataMaker</name>
    <message>
        <source>Can not add more data to this project</source>
        <translation>No se pueden añadir más datos a este proyecto</translation>
    </message>
    <message>
        <source>No data to work with</source>
        <translation>No hay datos para procesar</translation>
    </message>
    <message>
        <source>can not find %1 electrode &quot;%2&quot; in electrodes arrangement</source>
        <translation>el electrodo %1 &quot;%2&quot; no está en la disposición de electrodos</translation>
    </message>
</context>
<context>
    <name>PDataThreadDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>Espere...</translation>
    </message>
</context>
<context>
    <name>PEriProjectCentralWidget</name>
    <message>
        <source>Can not save empty project</source>
        <translation>No se puede guardar un proyecto vacío</translation>
    </message>
    <message>
        <source>ERI project</source>
        <translation>Proyecto TRE</translation>
    </message>
    <message>
        <source>Load ERI session</source>
        <translation>Cargar sesión TRE</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Save ERI project</source>
        <translation>Guardar proyecto TRE</translation>
    </message>
    <message>
        <source>Save current project?</source>
        <translation>¿Guardar el proyecto actual?</translation>
    </message>
</context>
<context>
    <name>PEriProjectWizardCentralWidget</name>
    <message>
        <source>ERI projects</source>
        <translation>Proyectos TRE</translation>
    </message>
    <message>
        <source>Open or modify ERI project</source>
        <translation>Abrir o modificar proyecto TRE</translation>
    </message>
</context>
<context>
    <name>PEriSessionWizardCentralWidget</name>
    <message>
        <source>ERI sessions</source>
        <translation>Sesiones TRE</translation>
    </message>
    <message>
        <source>Load ERI session</source>
        <translation>Cargar sesión TRE</translation>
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
        <source>AND</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Acción:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Logic:</source>
        <translation>Lógica:</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select at least one filter</source>
        <translation>Seleccione al menos un filtro</translation>
    </message>
    <message>
        <source>Values are not valid</source>
        <translation>Los valores no son válidos</translation>
    </message>
</context>
<context>
    <name>PFilterWidget</name>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Rango:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valor:</translation>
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
        <source>%1 electrode</source>
        <translation>Electrodo %1</translation>
    </message>
    <message>
        <source>%1 electrode %2 position</source>
        <translation>Posición %2 del electrodo %1</translation>
    </message>
    <message>
        <source>%1 hub</source>
        <translation>Conmutador del electrodo %1</translation>
    </message>
    <message>
        <source>Absolute input voltage</source>
        <translation>Tensión de entrada absoluta</translation>
    </message>
    <message>
        <source>Chargeability</source>
        <translation>Cargabilidad</translation>
    </message>
    <message>
        <source>Coefficient of variation</source>
        <translation>Coeficiente de variación</translation>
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
        <source>Focus %1 position</source>
        <translation>Posición %1 del punto de atribución</translation>
    </message>
    <message>
        <source>Geometric factor</source>
        <translation>Factor geométrico</translation>
    </message>
    <message>
        <source>Input voltage</source>
        <translation>Tensión de entrada</translation>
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
        <source>Ohm</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>Output current</source>
        <translation>Corriente de salida</translation>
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
        <source>Output voltage</source>
        <translation>Tensión de salida</translation>
    </message>
    <message>
        <source>Receiver channel</source>
        <translation>Canal del receptor</translation>
    </message>
    <message>
        <source>Resistivity</source>
        <translation>Resistividad aparente</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Fecha y hora</translation>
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
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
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
    <name>PInfoDialog</name>
    <message>
        <source>Electrodes</source>
        <translation>Electrodos</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>PMainWindow</name>
    <message>
        <source>Absolute</source>
        <translation>Absoluto</translation>
    </message>
    <message>
        <source>Absolute resistivity values?</source>
        <translation>¿Tomar el valor absoluto de la resistividad aparente?</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filter IP curves?</source>
        <translation>¿Filtrar las curvas PI?</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>IP curves filter</source>
        <translation>Filtro de curvas PI</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Profiling</source>
        <translation>Perfilaje</translation>
    </message>
    <message>
        <source>Projection</source>
        <translation>Proyección</translation>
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
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Save current project?</source>
        <translation>¿Guardar el proyecto actual?</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Mostrar:</translation>
    </message>
    <message>
        <source>Sounding</source>
        <translation>Sondeo</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Unmark all</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Mundo</translation>
    </message>
    <message>
        <source>Lines not written: %1. This format takes electrodes on the surface only, and each of these lines has one below it.</source>
        <translation>Líneas no escritas: %1. Este formato solo admite electrodos en la superficie, y cada una de estas líneas tiene uno enterrado.</translation>
    </message>
    <message>
        <source>Lines not written: %1. Their resistivity was not measured, and this format cannot hold a value that was not measured.</source>
        <translation>Líneas no escritas: %1. Su resistividad no se midió, y este formato no admite valores no medidos.</translation>
    </message>
    <message>
        <source>Lines without chargeability or a whole IP curve: %1. This format cannot hold a value that was not measured, so the file was written without chargeability and IP curve and keeps every resistivity. Disable these lines and export again to write them for the rest.</source>
        <translation>Líneas sin cargabilidad o sin la curva PI completa: %1. Este formato no admite valores no medidos, así que el archivo se escribió sin cargabilidad ni curva PI y conserva todas las resistividades. Deshabilite estas líneas y exporte de nuevo para escribirlas para las demás.</translation>
    </message>
    <message>
        <source>Lines without chargeability: %1. This format cannot hold a value that was not measured, so the file was written without chargeability and keeps every resistivity. Disable these lines and export again to write it for the rest.</source>
        <translation>Líneas sin cargabilidad: %1. Este formato no admite valores no medidos, así que el archivo se escribió sin cargabilidad y conserva todas las resistividades. Deshabilite estas líneas y exporte de nuevo para escribirla para las demás.</translation>
    </message>
    <message>
        <source>Lines without a whole IP curve: %1. This format cannot hold a value that was not measured, so the file was written without IP curve and keeps every resistivity. Disable these lines and export again to write it for the rest.</source>
        <translation>Líneas sin la curva PI completa: %1. Este formato no admite valores no medidos, así que el archivo se escribió sin curva PI y conserva todas las resistividades. Deshabilite estas líneas y exporte de nuevo para escribirla para las demás.</translation>
    </message>
    <message>
        <source>The file was written without IP curve: the lines that have one were measured with different sample rates, pause delays or numbers of pause samples, so their curves do not share columns. Switch off the groups of the other settings and export again to write it.</source>
        <translation>El archivo se escribió sin curva PI: las líneas que la tienen se midieron con distintas frecuencias de muestreo, retardos de pausa o números de muestras de pausa, así que sus curvas no comparten columnas. Desactive los grupos de los otros ajustes y exporte de nuevo para escribirla.</translation>
    </message>
    <message>
        <source>No line shown has an IP curve to filter</source>
        <translation>Ninguna línea mostrada tiene curva PI: no hay nada que filtrar</translation>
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
        <source>Chargeability</source>
        <translation>Cargabilidad</translation>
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
        <source>IP curve</source>
        <translation>Curva PI</translation>
    </message>
    <message>
        <source>IP windows:</source>
        <translation>Ventanas PI:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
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
        <source>Input voltage</source>
        <translation>Tensión de entrada</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>PProcessingMenuCentralWidget</name>
    <message>
        <source>Export CRP session</source>
        <translation>Exportar sesión CRP</translation>
    </message>
    <message>
        <source>Export SP session</source>
        <translation>Exportar sesión PE</translation>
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
        <source>Modify ERI project</source>
        <translation>Modificar proyecto TRE</translation>
    </message>
    <message>
        <source>New ERI project</source>
        <translation>Nuevo proyecto TRE</translation>
    </message>
    <message>
        <source>Open ERI project</source>
        <translation>Abrir proyecto TRE</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Procesamiento</translation>
    </message>
</context>
<context>
    <name>PProfilingViewWidget</name>
    <message>
        <source>Aspect ratio:</source>
        <translation>Relación de aspecto:</translation>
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
        <source>Polygon</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>Pseudo-depth</source>
        <translation>Pseudoprofundidad</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Scale factor:</source>
        <translation>Factor de escala:</translation>
    </message>
    <message>
        <source>Selection:</source>
        <translation>Selección:</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
</context>
<context>
    <name>PProjectGroupWidget</name>
    <message>
        <source>Arrangement</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
</context>
<context>
    <name>PProjectionViewWidget</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Points size:</source>
        <translation>Tamaño de puntos:</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>Pseudo-depth</source>
        <translation>Pseudoprofundidad</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Selection:</source>
        <translation>Selección:</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
</context>
<context>
    <name>PSettingsWidget</name>
    <message>
        <source>Coefficient of variation [%]:</source>
        <translation>Coeficiente de variación [%]:</translation>
    </message>
    <message>
        <source>Maximum output power [W]:</source>
        <translation>Potencia de salida máxima [W]:</translation>
    </message>
    <message>
        <source>Output voltage [V]:</source>
        <translation>Tensión de salida [V]:</translation>
    </message>
    <message>
        <source>Pause delay [msec]:</source>
        <translation>Retardo de la pausa [ms]:</translation>
    </message>
    <message>
        <source>Pause samples:</source>
        <translation>Muestras de la pausa:</translation>
    </message>
    <message>
        <source>Pulse delay [msec]:</source>
        <translation>Retardo del pulso [ms]:</translation>
    </message>
    <message>
        <source>Pulse samples:</source>
        <translation>Muestras del pulso:</translation>
    </message>
    <message>
        <source>Sample rate [Hz]:</source>
        <translation>Frecuencia de muestreo [Hz]:</translation>
    </message>
    <message>
        <source>Stackings:</source>
        <translation>Apilamientos:</translation>
    </message>
    <message>
        <source>Timings</source>
        <translation>Tiempos</translation>
    </message>
    <message>
        <source>Transmitter and receiver</source>
        <translation>Transmisor y receptor</translation>
    </message>
    <message>
        <source>UNAVAILABLE</source>
        <translation>NO DISPONIBLE</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>ms</translation>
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
        <source>All samples</source>
        <translation>Todas las muestras</translation>
    </message>
    <message>
        <source>IP curve</source>
        <translation>Curva PI</translation>
    </message>
    <message>
        <source>Input voltage</source>
        <translation>Tensión de entrada</translation>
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
        <source>Pause samples</source>
        <translation>Muestras de la pausa</translation>
    </message>
    <message>
        <source>Pulse samples</source>
        <translation>Muestras del pulso</translation>
    </message>
    <message>
        <source>Raw data</source>
        <translation>Datos brutos</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Mostrar:</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Señales</translation>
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
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>This sample has no IP curve: it was measured without pause samples.</source>
        <translation>Esta medición no tiene curva PI: se midió sin muestras de la pausa.</translation>
    </message>
</context>
<context>
    <name>PSortDialog</name>
    <message>
        <source>Ascending</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descendente</translation>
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
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
</context>
<context>
    <name>PSoundingViewWidget</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>Pseudo-depth</source>
        <translation>Pseudoprofundidad</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Selection:</source>
        <translation>Selección:</translation>
    </message>
    <message>
        <source>UNAVAILABLE</source>
        <translation>NO DISPONIBLE</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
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
    <name>PTableViewWidget</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deshabilitar</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>Encabezados</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Marked only</source>
        <translation>Solo marcadas</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Señales</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>Desmarcar</translation>
    </message>
</context>
<context>
    <name>PTargets</name>
    <message>
        <source>Ohm</source>
        <translation>Ohm</translation>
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
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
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
    <name>PVesSessionWizardCentralWidget</name>
    <message>
        <source>Export VES session</source>
        <translation>Exportar sesión SEV</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ohm</translation>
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
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
</context>
<context>
    <name>PWlSessionWizardCentralWidget</name>
    <message>
        <source>Altitude</source>
        <translation>Altitud</translation>
    </message>
    <message>
        <source>Export WL session</source>
        <translation>Exportar sesión de diagrafía</translation>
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
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ohm</translation>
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
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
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
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
</context>
<context>
    <name>PWorldViewWidget</name>
    <message>
        <source>Bounds</source>
        <translation>Límites</translation>
    </message>
    <message>
        <source>Electrodes</source>
        <translation>Electrodos</translation>
    </message>
    <message>
        <source>Fly</source>
        <translation>Vuelo</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Exterior</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Ámbito</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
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
        <source>Absolute %1 resistivity value(s)</source>
        <translation>Valor absoluto de la resistividad aparente: %1</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deshabilitar</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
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
        <source>Move scope</source>
        <translation>Mover ámbito</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Switch on</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <source>and</source>
        <translation>y</translation>
    </message>
    <message>
        <source>group(s)</source>
        <translation>grupo(s)</translation>
    </message>
    <message>
        <source>in range</source>
        <translation>en el rango</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>sample(s)</source>
        <translation>muestra(s)</translation>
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
    <message>
        <source>A name may not hold a line break or a control character</source>
        <translation>El nombre no puede contener un salto de línea ni un carácter de control</translation>
    </message>
</context>
<context>
    <name>SConfigureDialog</name>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Hub:</source>
        <translation>Conmutador:</translation>
    </message>
    <message>
        <source>Resistance [kOhm]:</source>
        <translation>Resistencia [kOhm]:</translation>
    </message>
</context>
<context>
    <name>SConnectCentralWidget</name>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Versión de firmware:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>Instrument &quot;%1&quot; is not supported</source>
        <translation>El instrumento &quot;%1&quot; no es compatible</translation>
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
        <source>This software version is not supported</source>
        <translation>Esta versión de software no es compatible</translation>
    </message>
</context>
<context>
    <name>SConnectorsCentralWidget</name>
    <message>
        <source>Connectors test</source>
        <translation>Prueba de conectores</translation>
    </message>
</context>
<context>
    <name>SCrpConfigurationPlotDialog</name>
    <message>
        <source>CRP configuration</source>
        <translation>Configuración CRP</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
</context>
<context>
    <name>SCrpPlotWidget</name>
    <message>
        <source>Chargeability</source>
        <translation>Cargabilidad</translation>
    </message>
    <message>
        <source>Colors:</source>
        <translation>Colores:</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Distance [m]:</source>
        <translation>Distancia [m]:</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>Pseudo-depth</source>
        <translation>Pseudoprofundidad</translation>
    </message>
    <message>
        <source>Resistivity</source>
        <translation>Resistividad</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Mostrar:</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
</context>
<context>
    <name>SCrpSessionCentralWidget</name>
    <message>
        <source>CRP session</source>
        <translation>Sesión CRP</translation>
    </message>
    <message>
        <source>Instrument status</source>
        <translation>Estado del instrumento</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadística</translation>
    </message>
</context>
<context>
    <name>SCrpSessionWizardCentralWidget</name>
    <message>
        <source>CRP schedules</source>
        <translation>Protocolos CRP</translation>
    </message>
    <message>
        <source>CRP sessions</source>
        <translation>Sesiones CRP</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Start or continue CRP session</source>
        <translation>Iniciar o continuar sesión CRP</translation>
    </message>
</context>
<context>
    <name>SCrpWidget</name>
    <message>
        <source>COV</source>
        <translation>CV</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Chargeability</source>
        <translation>Cargabilidad</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>Input data</source>
        <translation>Datos del receptor</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>Output data</source>
        <translation>Datos del transmisor</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Resistencia</translation>
    </message>
    <message>
        <source>Resistivity</source>
        <translation>Resistividad aparente</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tablas</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
</context>
<context>
    <name>SDevicesListCentralWidget</name>
    <message>
        <source>%1: firmware %2</source>
        <translation>%1: firmware %2</translation>
    </message>
    <message>
        <source>%1: not detected</source>
        <translation>%1: no detectado</translation>
    </message>
    <message>
        <source>Devices list</source>
        <translation>Lista de dispositivos</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Hub:</source>
        <translation>Conmutador:</translation>
    </message>
</context>
<context>
    <name>SElectrodesPositionsWidget</name>
    <message>
        <source>Electrode</source>
        <translation>Electrodo</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Conmutador</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
</context>
<context>
    <name>SElectrodesTestInfoWidget</name>
    <message>
        <source>Electrode</source>
        <translation>Electrodo</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Conmutador</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Resistencia</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>kOhm</source>
        <translation>kOhm</translation>
    </message>
</context>
<context>
    <name>SElectrodesWidget</name>
    <message>
        <source>Positions</source>
        <translation>Posiciones</translation>
    </message>
    <message>
        <source>Test info</source>
        <translation>Prueba</translation>
    </message>
</context>
<context>
    <name>SEnabledElectrodesDialog</name>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Enabled electrodes</source>
        <translation>Electrodos habilitados</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Conmutador</translation>
    </message>
    <message>
        <source>and</source>
        <translation>y</translation>
    </message>
    <message>
        <source>kOhm</source>
        <translation>kOhm</translation>
    </message>
</context>
<context>
    <name>SEriSessionCentralWidget</name>
    <message>
        <source>ERI session</source>
        <translation>Sesión TRE</translation>
    </message>
    <message>
        <source>Electrodes</source>
        <translation>Electrodos</translation>
    </message>
    <message>
        <source>Instrument status</source>
        <translation>Estado del instrumento</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadística</translation>
    </message>
</context>
<context>
    <name>SEriSessionWizardCentralWidget</name>
    <message>
        <source>ERI schedules</source>
        <translation>Protocolos TRE</translation>
    </message>
    <message>
        <source>ERI sessions</source>
        <translation>Sesiones TRE</translation>
    </message>
    <message>
        <source>Start or continue ERI session</source>
        <translation>Iniciar o continuar sesión TRE</translation>
    </message>
</context>
<context>
    <name>SEriWidget</name>
    <message>
        <source>COV</source>
        <translation>CV</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Chargeability</source>
        <translation>Cargabilidad</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>Input data</source>
        <translation>Datos del receptor</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>Output data</source>
        <translation>Datos del transmisor</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Procesamiento</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Progreso:</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Resistencia</translation>
    </message>
    <message>
        <source>Resistivity</source>
        <translation>Resistividad aparente</translation>
    </message>
    <message>
        <source>Session completed. Open data in processing window?</source>
        <translation>Sesión completada. ¿Abrir los datos en la ventana de procesamiento?</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Señales</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tablas</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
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
        <translation>Detalles...</translation>
    </message>
</context>
<context>
    <name>SFailureDialog</name>
    <message>
        <source>Failed to complete the current task</source>
        <translation>No se pudo completar el paso actual</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Fallo</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>SGpsCentralWidget</name>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>GPS is switched off in the settings</source>
        <translation>El GPS está desactivado en los ajustes</translation>
    </message>
    <message>
        <source>Waiting for a fix...</source>
        <translation>Esperando una posición...</translation>
    </message>
</context>
<context>
    <name>SGpsDataWidget</name>
    <message>
        <source>Altitude [m]:</source>
        <translation>Altitud [m]:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Latitude [*]:</source>
        <translation>Latitud [*]:</translation>
    </message>
    <message>
        <source>Longitude [*]:</source>
        <translation>Longitud [*]:</translation>
    </message>
    <message>
        <source>Timestamp:</source>
        <translation>Fecha y hora:</translation>
    </message>
</context>
<context>
    <name>SHiddenMenuCentralWidget</name>
    <message>
        <source>Connectors test</source>
        <translation>Prueba de conectores</translation>
    </message>
    <message>
        <source>Insulation test</source>
        <translation>Prueba de aislamiento</translation>
    </message>
    <message>
        <source>Outputs test</source>
        <translation>Prueba de salidas</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
</context>
<context>
    <name>SHubsCentralWidget</name>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Hubs</source>
        <translation>Conmutadores</translation>
    </message>
    <message>
        <source>Hubs in use: %1</source>
        <translation>Conmutadores en uso: %1</translation>
    </message>
    <message>
        <source>Hubs:</source>
        <translation>Conmutadores:</translation>
    </message>
</context>
<context>
    <name>SIPCurvePlotWidget</name>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>UNAVAILABLE</source>
        <translation>NO DISPONIBLE</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>SInDetailsDialog</name>
    <message>
        <source>In details...</source>
        <translation>Detalles...</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Guardar en archivo</translation>
    </message>
</context>
<context>
    <name>SInstrumentStatusCentralWidget</name>
    <message>
        <source>Instrument status</source>
        <translation>Estado del instrumento</translation>
    </message>
</context>
<context>
    <name>SInstrumentStatusWidget</name>
    <message>
        <source>Battery charge:</source>
        <translation>Carga de batería:</translation>
    </message>
    <message>
        <source>Circuit breaker:</source>
        <translation>Disyuntor:</translation>
    </message>
    <message>
        <source>External supply voltage [V]:</source>
        <translation>Alimentación externa [V]:</translation>
    </message>
    <message>
        <source>FAILURE</source>
        <translation>FALLO</translation>
    </message>
    <message>
        <source>Hub:</source>
        <translation>Conmutador:</translation>
    </message>
    <message>
        <source>Instrument:</source>
        <translation>Instrumento:</translation>
    </message>
    <message>
        <source>Internal supply voltage [V]:</source>
        <translation>Alimentación interna [V]:</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>SÍ</translation>
    </message>
</context>
<context>
    <name>SInsulationCentralWidget</name>
    <message>
        <source>Insulation test</source>
        <translation>Prueba de aislamiento</translation>
    </message>
</context>
<context>
    <name>SMiscWidget</name>
    <message>
        <source>Error records:</source>
        <translation>Errores:</translation>
    </message>
    <message>
        <source>Instrument:</source>
        <translation>Instrumento:</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Protocolo:</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
</context>
<context>
    <name>SOutputsCentralWidget</name>
    <message>
        <source>Outputs test</source>
        <translation>Prueba de salidas</translation>
    </message>
</context>
<context>
    <name>SQuickSettingsDialog</name>
    <message>
        <source>Quick settings</source>
        <translation>Ajustes rápidos</translation>
    </message>
    <message>
        <source>Restoring settings...</source>
        <translation>Restaurando ajustes...</translation>
    </message>
</context>
<context>
    <name>SRawDataPlotWidget</name>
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
    <name>SSearchCentralWidget</name>
    <message>
        <source>IP address:</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>The device at this address does not answer as an instrument</source>
        <translation>El dispositivo en esta dirección no responde como un instrumento</translation>
    </message>
</context>
<context>
    <name>SServiceTestCentralWidget</name>
    <message>
        <source>This test is not available in this program</source>
        <translation>Esta prueba no está disponible en este programa</translation>
    </message>
</context>
<context>
    <name>SSessionMenuCentralWidget</name>
    <message>
        <source>Continue CRP session</source>
        <translation>Continuar sesión CRP</translation>
    </message>
    <message>
        <source>Continue ERI session</source>
        <translation>Continuar sesión TRE</translation>
    </message>
    <message>
        <source>Continue SP session</source>
        <translation>Continuar sesión PE</translation>
    </message>
    <message>
        <source>Continue VES session</source>
        <translation>Continuar sesión SEV</translation>
    </message>
    <message>
        <source>Continue WL session</source>
        <translation>Continuar sesión de diagrafía</translation>
    </message>
    <message>
        <source>Devices list</source>
        <translation>Lista de dispositivos</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Hubs</source>
        <translation>Conmutadores</translation>
    </message>
    <message>
        <source>Instrument status</source>
        <translation>Estado del instrumento</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>Start CRP session</source>
        <translation>Iniciar sesión CRP</translation>
    </message>
    <message>
        <source>Start ERI session</source>
        <translation>Iniciar sesión TRE</translation>
    </message>
    <message>
        <source>Start SP session</source>
        <translation>Iniciar sesión PE</translation>
    </message>
    <message>
        <source>Start VES session</source>
        <translation>Iniciar sesión SEV</translation>
    </message>
    <message>
        <source>Start WL session</source>
        <translation>Iniciar sesión de diagrafía</translation>
    </message>
    <message>
        <source>System tools</source>
        <translation>Herramientas del sistema</translation>
    </message>
    <message>
        <source>Test electrodes</source>
        <translation>Prueba de electrodos</translation>
    </message>
    <message>
        <source>Test settings</source>
        <translation>Prueba de ajustes</translation>
    </message>
</context>
<context>
    <name>SSettingsDialog</name>
    <message>
        <source>Coefficient of variation [%]:</source>
        <translation>Coeficiente de variación [%]:</translation>
    </message>
    <message>
        <source>KR-7700T</source>
        <translation>KR-7700T</translation>
    </message>
    <message>
        <source>Maximum output power [W]:</source>
        <translation>Potencia de salida máxima [W]:</translation>
    </message>
    <message>
        <source>Output voltage [V]:</source>
        <translation>Tensión de salida [V]:</translation>
    </message>
    <message>
        <source>Pause delay [msec]:</source>
        <translation>Retardo de la pausa [ms]:</translation>
    </message>
    <message>
        <source>Pause samples:</source>
        <translation>Muestras de la pausa:</translation>
    </message>
    <message>
        <source>Pulse delay [msec]:</source>
        <translation>Retardo del pulso [ms]:</translation>
    </message>
    <message>
        <source>Pulse samples:</source>
        <translation>Muestras del pulso:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Reset to defaults?</source>
        <translation>¿Restablecer los valores por defecto?</translation>
    </message>
    <message>
        <source>Sample rate [Hz]:</source>
        <translation>Frecuencia de muestreo [Hz]:</translation>
    </message>
    <message>
        <source>Self potential samples:</source>
        <translation>Muestras de PE:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Stackings:</source>
        <translation>Apilamientos:</translation>
    </message>
    <message>
        <source>Timings</source>
        <translation>Tiempos</translation>
    </message>
    <message>
        <source>Transmitter and receiver</source>
        <translation>Transmisor y receptor</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>SSettingsWidget</name>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Coefficient of variation [%]:</source>
        <translation>Coeficiente de variación [%]:</translation>
    </message>
    <message>
        <source>KR-7700T</source>
        <translation>KR-7700T</translation>
    </message>
    <message>
        <source>Maximum output power [W]:</source>
        <translation>Potencia de salida máxima [W]:</translation>
    </message>
    <message>
        <source>Output voltage [V]:</source>
        <translation>Tensión de salida [V]:</translation>
    </message>
    <message>
        <source>Pause delay [msec]:</source>
        <translation>Retardo de la pausa [ms]:</translation>
    </message>
    <message>
        <source>Pause samples:</source>
        <translation>Muestras de la pausa:</translation>
    </message>
    <message>
        <source>Pulse delay [msec]:</source>
        <translation>Retardo del pulso [ms]:</translation>
    </message>
    <message>
        <source>Pulse samples:</source>
        <translation>Muestras del pulso:</translation>
    </message>
    <message>
        <source>Sample rate [Hz]:</source>
        <translation>Frecuencia de muestreo [Hz]:</translation>
    </message>
    <message>
        <source>Self potential samples:</source>
        <translation>Muestras de PE:</translation>
    </message>
    <message>
        <source>Stackings:</source>
        <translation>Apilamientos:</translation>
    </message>
    <message>
        <source>Timings</source>
        <translation>Tiempos</translation>
    </message>
    <message>
        <source>Transmitter and receiver</source>
        <translation>Transmisor y receptor</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>SSignalsWidget</name>
    <message>
        <source>All samples</source>
        <translation>Todas las muestras</translation>
    </message>
    <message>
        <source>IP curve</source>
        <translation>Curva PI</translation>
    </message>
    <message>
        <source>Input voltage</source>
        <translation>Tensión de entrada</translation>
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
        <source>Pause samples</source>
        <translation>Muestras de la pausa</translation>
    </message>
    <message>
        <source>Pulse samples</source>
        <translation>Muestras del pulso</translation>
    </message>
    <message>
        <source>Raw data</source>
        <translation>Datos brutos</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Mostrar:</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>View:</source>
        <translation>Ver:</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>canal</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
</context>
<context>
    <name>SSpPlotWidget</name>
    <message>
        <source>Sample</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Self potential</source>
        <translation>Potencial espontáneo</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
</context>
<context>
    <name>SSpProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>Espere...</translation>
    </message>
</context>
<context>
    <name>SSpSessionCentralWidget</name>
    <message>
        <source>Instrument status</source>
        <translation>Estado del instrumento</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>SP session</source>
        <translation>Sesión PE</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>SSpSessionWizardCentralWidget</name>
    <message>
        <source>SP schedules</source>
        <translation>Protocolos PE</translation>
    </message>
    <message>
        <source>SP sessions</source>
        <translation>Sesiones PE</translation>
    </message>
    <message>
        <source>Start or continue SP session</source>
        <translation>Iniciar o continuar sesión PE</translation>
    </message>
</context>
<context>
    <name>SSpWidget</name>
    <message>
        <source>Continuously</source>
        <translation>Continuamente</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>hr</source>
        <translation>h</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>SStatisticsWidget</name>
    <message>
        <source>Absolute chargeability</source>
        <translation>Cargabilidad absoluta</translation>
    </message>
    <message>
        <source>Absolute input voltage</source>
        <translation>Tensión de entrada absoluta</translation>
    </message>
    <message>
        <source>Absolute resistivity</source>
        <translation>Resistividad aparente absoluta</translation>
    </message>
    <message>
        <source>Coefficient of variation</source>
        <translation>Coeficiente de variación</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>Output current</source>
        <translation>Corriente de salida</translation>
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
        <source>Output voltage</source>
        <translation>Tensión de salida</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Magnitud</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
</context>
<context>
    <name>SSystemToolsCentralWidget</name>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Cable integrity test</source>
        <translation>Prueba de integridad del cable</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Charge from the external supply</source>
        <translation>Cargar desde la alimentación externa</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>Ingeniería</translation>
    </message>
    <message>
        <source>Hub:</source>
        <translation>Conmutador:</translation>
    </message>
    <message>
        <source>Receiver polarity test</source>
        <translation>Prueba de polaridad del receptor</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Supply manager</source>
        <translation>Gestor de alimentación</translation>
    </message>
    <message>
        <source>Supply voltage</source>
        <translation>Tensión de alimentación</translation>
    </message>
    <message>
        <source>System tools</source>
        <translation>Herramientas del sistema</translation>
    </message>
    <message>
        <source>Test:</source>
        <translation>Prueba:</translation>
    </message>
</context>
<context>
    <name>STargets</name>
    <message>
        <source>Chargeability</source>
        <translation>Cargabilidad</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>Resistivity</source>
        <translation>Resistividad aparente</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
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
    <name>STestElectrodesCentralWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Conmutador</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Test electrodes</source>
        <translation>Prueba de electrodos</translation>
    </message>
    <message>
        <source>and</source>
        <translation>y</translation>
    </message>
    <message>
        <source>kOhm</source>
        <translation>kOhm</translation>
    </message>
</context>
<context>
    <name>STestSettingsCentralWidget</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Test settings</source>
        <translation>Prueba de ajustes</translation>
    </message>
</context>
<context>
    <name>STestSettingsWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Current: %1, input voltage: %2</source>
        <translation>Corriente: %1, tensión de entrada: %2</translation>
    </message>
    <message>
        <source>%1 mA</source>
        <translation>%1 mA</translation>
    </message>
    <message>
        <source>not measured</source>
        <comment>the current</comment>
        <translation>no medida</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>not measured</source>
        <comment>the voltage</comment>
        <translation>no medida</translation>
    </message>
</context>
<context>
    <name>STimingPlotWidget</name>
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
    <name>SVesPlotWidget</name>
    <message>
        <source>Ohm</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
</context>
<context>
    <name>SVesSessionCentralWidget</name>
    <message>
        <source>Instrument status</source>
        <translation>Estado del instrumento</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>VES session</source>
        <translation>Sesión SEV</translation>
    </message>
</context>
<context>
    <name>SVesSessionWizardCentralWidget</name>
    <message>
        <source>Start or continue VES session</source>
        <translation>Iniciar o continuar sesión SEV</translation>
    </message>
    <message>
        <source>VES schedules</source>
        <translation>Protocolos SEV</translation>
    </message>
    <message>
        <source>VES sessions</source>
        <translation>Sesiones SEV</translation>
    </message>
</context>
<context>
    <name>SVesWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Failed to complete the current task</source>
        <translation>No se pudo completar el paso actual</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>This task is already completed, rewrite data?</source>
        <translation>Este paso ya está completado, ¿sobrescribir los datos?</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
</context>
<context>
    <name>SWlConfiguration1CentralWidget</name>
    <message>
        <source>Electrodes spacing [m]:</source>
        <translation>Espaciado de electrodos [m]:</translation>
    </message>
    <message>
        <source>Electrodes:</source>
        <translation>Electrodos:</translation>
    </message>
    <message>
        <source>Initial depth [m]:</source>
        <translation>Profundidad inicial [m]:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Well logging</source>
        <translation>Diagrafía</translation>
    </message>
</context>
<context>
    <name>SWlConfiguration2CentralWidget</name>
    <message>
        <source>Choose at least one resistivity and IP probe</source>
        <translation>Elija al menos una sonda de resistividad y PI</translation>
    </message>
    <message>
        <source>Choose at least one self potential probe</source>
        <translation>Elija al menos una sonda de potencial espontáneo</translation>
    </message>
    <message>
        <source>Choose resistivity and IP, self potential or both</source>
        <translation>Elija resistividad y PI, potencial espontáneo o ambos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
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
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Two resistivity and IP probes have the same AM and MN</source>
        <translation>Dos sondas de resistividad y PI tienen los mismos AM y MN</translation>
    </message>
    <message>
        <source>Two self potential probes have the same MN</source>
        <translation>Dos sondas de potencial espontáneo tienen el mismo MN</translation>
    </message>
    <message>
        <source>Well logging probes</source>
        <translation>Sondas de diagrafía</translation>
    </message>
</context>
<context>
    <name>SWlSessionCentralWidget</name>
    <message>
        <source>Instrument status</source>
        <translation>Estado del instrumento</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>WL session</source>
        <translation>Sesión de diagrafía</translation>
    </message>
</context>
<context>
    <name>SWlSessionWizardCentralWidget</name>
    <message>
        <source>Continue WL session</source>
        <translation>Continuar sesión de diagrafía</translation>
    </message>
    <message>
        <source>WL sessions</source>
        <translation>Sesiones de diagrafía</translation>
    </message>
</context>
<context>
    <name>SWlWidget</name>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>COV</source>
        <translation>CV</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Chargeability</source>
        <translation>Cargabilidad</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profundidad</translation>
    </message>
    <message>
        <source>Depth [m]:</source>
        <translation>Profundidad [m]:</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Measure this depth again?</source>
        <translation>¿Medir de nuevo esta profundidad?</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Sonda</translation>
    </message>
    <message>
        <source>Pull the cable up by %1 m</source>
        <translation>Suba el cable %1 m</translation>
    </message>
    <message>
        <source>Pull the cable up by [m]:</source>
        <translation>Subir el cable [m]:</translation>
    </message>
    <message>
        <source>Resistivity</source>
        <translation>Resistividad aparente</translation>
    </message>
    <message>
        <source>Session completed</source>
        <translation>Sesión completada</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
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
    <message>
        <source>A file name may not begin with a dot, nor hold any of / \ : * ? &quot; &lt; &gt; |, a line break, a control character or a writing direction mark</source>
        <translation>El nombre del archivo no puede empezar por un punto ni contener / \ : * ? &quot; &lt; &gt; |, un salto de línea, un carácter de control ni una marca de dirección de escritura</translation>
    </message>
    <message>
        <source>CON, PRN, AUX, NUL, COM1 to COM9 and LPT1 to LPT9 name devices on some systems, alone or before a dot: choose another name</source>
        <translation>CON, PRN, AUX, NUL, COM1 a COM9 y LPT1 a LPT9, solos o antes de un punto, nombran dispositivos en algunos sistemas: elija otro nombre</translation>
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
    <name>SessionCentralWidget</name>
    <message>
        <source>Save current session?</source>
        <translation>¿Guardar la sesión actual?</translation>
    </message>
</context>
<context>
    <name>SessionWizardCentralWidget</name>
    <message>
        <source>Can not continue %1 instrument session with %2 instrument</source>
        <translation>No se puede continuar una sesión del instrumento %1 con el instrumento %2</translation>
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
