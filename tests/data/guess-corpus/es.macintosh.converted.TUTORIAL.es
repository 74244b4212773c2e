Tutorial de Emacs.  Vea al final las condiciones de copiado.

Generalmente los comandos de Emacs involucran la tecla CONTROL
(algunas veces llamada CTRL O CTL) o la tecla meta (algunas veces
llamada ALT).  En lugar de escribir completamente esto en cada
ocasión, usaremos las siguientes abreviaturas.

 C-<car> significa mantener presionada la tecla CONTROL mientras
         teclea el carácter <car>.  Por lo tanto C-f será: Mantenga
         presionada la tecla CONTROL y teclee f.
 M-<car> significa mantener presionada la tecla META o ALT mientras
         teclea <car>.  Si no hay teclas META o ALT, en su lugar
         presione y libere la tecla ESC y luego teclee <car>.
         Escribimos <ESC> para referirnos a la tecla ESC.

Nota importante: para terminar la sesión de Emacs teclee C-x C-c (dos
caracteres).  Para cancelar un comando parcialmente introducido,
teclee C-g.
Los caracteres «>>» en el margen izquierdo indican instrucciones para
que usted trate de usar un comando.  Por ejemplo:
<<Blank lines inserted around following line by help-with-tutorial>>
[Mitad de página en blanco para propósitos didácticos.  El texto continúa abajo]
>> Ahora teclee C-v (ver la próxima pantalla) para desplazarse a la
	siguiente pantalla (hágalo manteniendo la tecla control
	oprimida mientras teclea v).  Desde ahora debería hacer esto
	cada vez que termine de leer la pantalla.

Note que se superponen dos líneas cuando se mueve de pantalla en
pantalla; esto provee una continuidad para que pueda seguir leyendo el
texto.

Lo primero que necesita saber es cómo moverse de un lugar a otro en el
texto.  Ya sabe cómo avanzar una pantalla, con C-v.  Para retroceder
una pantalla teclee M-v (mantenga oprimida la tecla META y teclee v, o
teclee <ESC>v si no tiene las teclas META o ALT).

>> Intente teclear M-v y luego C-v, varias veces.


* RESUMEN
---------

Los siguientes comandos son útiles para ver pantallas completas:

	C-v 	Avanzar una pantalla completa
	M-v 	Retroceder una pantalla completa
	C-l 	Limpiar la pantalla y mostrar todo el texto de nuevo,
 		 moviendo el texto alrededor del cursor al centro de la
		 pantalla (Esto es CONTROL-L, no CONTROL-1.)

>> Encuentre el cursor, y fíjese qué texto hay cerca de éste.
   Luego teclee C-l.  Encuentre el cursor otra vez y note que el mismo
   texto está todavía cerca del cursor, pero ahora está en el centro
   de la pantalla.
   Si vuelve a teclear C-l, ese texto se moverá al principio de la
   pantalla.  Al teclear C-l otra vez, se moverá al final de la
   pantalla.

Si su terminal las soporta, también puede usar las teclas AvPág o
RegPág para moverse por pantallas completas, pero puede editar más
eficientemente si usa C-v y M-v.

* MOVIMIENTO BÁSICO DE CURSOR
-----------------------------

Es útil moverse de una pantalla completa a otra pero, ¿cómo moverse a
un lugar específico dentro del texto en la pantalla?

Puede hacerlo de diversas formas.  Puede usar las teclas de flechas,
pero es más eficiente mantener las manos en la posición estándar y
usar los comandos C-p, C-b, C-f, y C-n.  Estos caracteres son
equivalentes a las cuatro teclas de flechas, de esta manera:

		        Línea anterior, C-p
				:
				:
   Atrás, C-b.... Posición actual del cursor .... Adelante, C-f
				:
				:
			Línea siguiente, C-n

>> Mueva el cursor a la línea en la mitad del diagrama
   usando C-n o C-p.  Luego teclee C-l para ver el
   diagrama completo centrado en la pantalla.

Le resultará fácil recordar estas letras por las palabras que
representan: P de Previous (anterior), N de Next (siguiente), B de
Backward (atrás) y F de Forward (adelante).  Estará usando estos
comandos de posicionamiento básico del cursor todo el tiempo.

>> Teclee algunos C-n para traer el cursor a esta línea.

>> Muévase a la línea con C-f y hacia arriba con algunos C-p.  Observe
   lo que hace C-p cuando el cursor está en medio de la línea.

Cada línea de texto termina con un carácter de nueva línea (Newline),
que sirve para separarla de la línea siguiente.  (Normalmente, la
última línea de un archivo termina con un carácter de nueva línea,
pero Emacs no requiere que sea así.)

>> Intente usar C-b al comienzo de una línea.  Debería moverse al
   final de la línea previa.  Esto sucede porque retrocede a través
   del carácter de nueva línea.

C-f puede moverse a través de una nueva línea igual que C-b.

>> Teclee algunos C-b más para que sienta por dónde se encuentra el
   cursor.
   Luego teclee C-f para regresar al final de la línea.
   Luego teclee otro C-f más para moverse a la línea siguiente.

Cuando pase el tope o el final de la pantalla, se mostrará el texto
más allá del borde de la pantalla.  Esto recibe el nombre de
«desplazamiento».  Esto le permite a Emacs mover el cursor al lugar
especificado en el texto sin moverlo fuera de la pantalla.

>> Intente mover el cursor fuera del borde de la pantalla con C-n, y
   observe lo que sucede.

Si moverse por caracteres es muy lento, puede moverse por palabras.
M-f (META-f) mueve adelante una palabra y M-b mueve atrás una palabra.

>> Teclee algunos M-f y M-b

Cuando está en la mitad de una palabra, M-f mueve al final de la
palabra.  Cuando está en un espacio entre dos palabras, M-f mueve al
final de la siguiente palabra.  M-b trabaja de la misma forma en la
dirección opuesta.

>> Teclee algunos M-f y M-b, intercaladas con C-f y C-b de tal forma
   que observe la acción de M-f y M-b desde varios sitios dentro y
   entre palabras.

Note el paralelo entre C-f y C-b de un lado y M-f y M-b del otro.  Muy
frecuentemente los caracteres Meta se usan para operaciones
relacionadas con las unidades definidas por el lenguaje (palabras,
oraciones y párrafos), mientras los caracteres Control operan sobre
unidades básicas que son independientes de lo que está editando
(caracteres, líneas, etc.).

Este paralelo se aplica entre líneas y oraciones: C-a y C-e para
moverse al comienzo o al final de la línea; y M-a y M-e para mover al
comienzo o al final de una oración.

>> Intente algunos C-a, y después unos cuantos C-e.
>> Intente algunos M-a, y después unos cuantos M-e.

Vea cómo la repetición de C-a no hace nada, pero la repetición de M-a
sigue moviendo una oración más.  Aunque no son muy análogas, cada una
parece natural.

La ubicación del cursor en el texto se llama también «punto».  En
otras palabras, el cursor muestra sobre la pantalla donde está
situado el punto dentro del texto.

Aquí hay un resumen de operaciones simples de movimiento del cursor,
incluyendo los comandos de movimiento por palabra y oración:

	C-f 	Avanzar un carácter
	C-b 	Retroceder un carácter

	M-f 	Avanzar una palabra
	M-b 	Retroceder una palabra

	C-n 	Avanzar a la línea siguiente
	C-p 	Retroceder a la línea anterior

	C-a 	Retroceder al comienzo de la línea
	C-e 	Avanzar al final de la línea

	M-a 	Retroceder al comienzo de la oración
	M-e 	Avanzar al final de la oración

>> Ahora pruebe todos estos comandos algunas veces para practicar.
   Estos comandos son los más frecuentemente usados.

Otros dos comandos importantes de movimiento del cursor son M-< (META
Menor que), el cual se mueve al comienzo del texto entero, y M-> (META
Mayor que), el cual se mueve al final del texto entero.

En la mayoría de las terminales, el «<» está sobre la coma, por lo
tanto tiene que usar la tecla shift para teclearlo.  En estas
terminales tendrá que usar la tecla shift también al teclear M-<; sin
la tecla shift, usted estaría escribiendo M-coma.

>> Ahora pruebe M-<, para moverse al comienzo del tutorial.
   Después use C-v repetidamente para regresar aquí.

>> Ahora pruebe M->, para moverse al final del tutorial.
   Después use M-v repetidamente para regresar aquí.

También puede mover el cursor con las teclas de flecha si su terminal
dispone de ellas.  Recomendamos aprender C-b, C-f, C-n y C-p por tres
razones.  Primero, funcionan en todo tipo de terminales.  Segundo, una
vez que gane práctica usando Emacs, encontrará que teclear estos
caracteres Control es más rápido que usar teclas de flecha (porque no
tendrá que mover las manos de la posición para mecanografiar).
Tercero, una vez tenga el hábito de usar estos comandos Control,
también puede aprender a usar otros comandos avanzados de movimiento
del cursor fácilmente.

La mayoría de comandos de Emacs aceptan un argumento numérico; para la
mayoría de comandos esto sirve como un factor de repetición.  La
manera de pasarle un factor de repetición a un comando es tecleando
C-u y luego los dígitos antes de introducir los comandos.  Si tiene
una tecla META (o ALT), hay una manera alternativa para ingresar un
argumento numérico: teclear los dígitos mientras presiona la tecla
META.  Recomendamos aprender el método C-u porque éste funciona en
cualquier terminal.  El argumento numérico es también llamado un
«argumento prefijo», porque usted teclea el argumento antes del
comando al que se aplica.

Por ejemplo, C-u 8 C-f mueve hacia adelante ocho caracteres.

>> Pruebe usar C-n o C-p con un argumento numérico, para mover el
   cursor a una línea cercana a ésta con un solo comando.

La mayoría de comandos usan el argumento numérico como un factor de
repetición, pero algunos comandos le dan otros usos.  Varios comandos
(pero ninguno de los que ha aprendido hasta ahora) lo usan como una
bandera: la presencia de un argumento prefijo, sin tener en cuenta su
valor, hace que el comando actúe de forma diferente.

C-v y M-v son otro tipo de excepción.  Cuando se les da un argumento,
desplazan el texto arriba o abajo esa cantidad de líneas, en vez de
una pantalla completa.  Por ejemplo, C-u 8 C-v desplaza la pantalla 8
líneas.

>> Pruebe tecleando C-u 8 C-v ahora.

Esto debería haber desplazado el texto hacia arriba 8 líneas.  Si
quisiera desplazarla hacia abajo de nuevo, puede dar un argumento a
M-v.

Si está usando un entorno gráfico, como X o MS-Windows, debe
haber una larga área rectangular llamada una barra de desplazamiento
en el lado izquierdo de la ventana de Emacs.  Puede desplazar el texto
al oprimir el botón del ratón en la barra de desplazamiento.

Si su ratón tiene un botón de rueda, también puede utilizarlo para
desplazar el texto.


* SI EMACS DEJA DE RESPONDER
----------------------------

Si Emacs dejara de responder a sus comandos, puede detenerlo con
seguridad al teclear C-g.  Puede usar C-g para detener un comando que
esté tomando mucho tiempo para ejecutarse.

También puede usar C-g para descartar un argumento numérico o el
comienzo de un comando que no quiere finalizar.

>> Escriba C-u 100 para hacer un argumento numérico de 100, y luego
   pruebe C-g.
   Ahora pruebe C-f.  Esto deberá mover solo un carácter, ya que
   canceló el argumento con C-g.

Si ha tecleado <ESC> por error, puede desecharlo con un C-g.


* COMANDOS DESACTIVADOS
-----------------------

Algunos comandos de Emacs están «desactivados» de manera que los
usuarios principiantes no puedan usarlos accidentalmente.

Si teclea uno de los comandos desactivados, Emacs muestra un mensaje
informando acerca de qué comando era, y preguntándole si quiere
continuar y ejecutar el comando.

Si realmente quiere intentar el comando, teclee Espacio como repuesta
a la pregunta.  Normalmente, si no quiere ejecutar el comando
desactivado, conteste la pregunta con «n».

>> Escriba C-x C-l (que es un comando desactivado), a continuación
   escriba n para responder la pregunta.


* VENTANAS
----------

Emacs puede tener varias «ventanas», cada una mostrando su propio texto.
Explicaremos después cómo usar múltiples ventanas.  Ahora mismo
queremos explicar cómo deshacerse de ventanas adicionales y volver a
la edición básica en una ventana.  Es sencillo:

	C-x 1 	Una ventana (es decir, elimina todas las demás ventanas).

Esto es CONTROL-x seguido por el dígito 1.  C-x 1 expande la ventana que
contiene el cursor, para ocupar toda la pantalla.  Esto borra todas las
demás ventanas.

>> Mueva el cursor a esta línea y escriba C-u 0 C-l.
>> Escriba C-h k C-f.
   Vea como esta ventana se encoge, mientras una nueva aparece y
   muestra documentación sobre el comando C-f.

>> Escriba C-x 1 y vea que la ventana de listado de documentación
   desaparece.

Hay toda una serie de comandos que comienzan con CONTROL-x; muchos de
ellos tienen que ver con ventanas, archivos, buffers y cosas
relacionadas.  Estos comandos son de una longitud de dos, tres o
cuatro caracteres.


* INSERTAR Y BORRAR
-------------------

Si quiere insertar un texto, basta con que lo teclee.  Los caracteres
normales, como A, 7, *, etc. se insertan nada más teclearlos.  Teclee
<Return> (la tecla «Enter» o «Intro») para insertar un carácter de
nueva línea.

Para borrar el carácter que precede al cursor, oprima <DEL>. Es una
tecla alargada, normalmente etiquetada como «Backspace» o «Del», o con
una flecha apuntando a la izquierda; la misma que suele utilizar fuera
de Emacs para borrar el último carácter introducido.

Puede haber otra tecla llamada «Del» o «Supr» en otra parte, pero ésa
no es <DEL>.

>> Haga esto ahora: teclee unos pocos caracteres, después bórrelos
   tecleando <DEL> varias veces.  No se preocupe si este archivo
   cambia, no alterará el tutorial principal.  Ésta es su copia
   personal de él.

Cuando una línea de texto se hace muy grande para una sola línea de la
pantalla, la línea de texto «continúa» en una segunda línea en la
pantalla. Si está usando un entorno gráfico, se mostrarán pequeñas
flechas curvas en las estrechas franjas vacías (los «márgenes» derecho
e izquierdo) a cada lado del área de texto, para indicar que la línea
continúa. Si está utilizando una terminal, la continuación se señala
mediante una barra invertida («\») en la última columna de la derecha.

>> Inserte texto hasta que llegue al margen derecho, y siga
   insertando.  Verá aparecer una línea de continuación.

>> Use <DEL> para borrar el texto hasta que la línea de nuevo
   quepa en la pantalla.  La línea de continuación se pierde.

Puede borrar un carácter de nueva línea como cualquier otro carácter.
Al borrar el carácter de nueva línea entre dos líneas las junta en una
sola línea.  Si el resultado de la combinación de líneas es demasiado
largo para caber en el ancho de la pantalla, se mostrará con una línea
de continuación.

>> Mueva el cursor al comienzo de una línea y teclee <DEL>.  Esto
   juntará esa línea con la línea anterior.

>> Teclee <Return> para reinsertar la nueva línea que borró.

La tecla <Return> es especial, porque, aparte de insertar un carácter
de nueva línea, puede tener otros efectos.  En función del texto
circundante, puede además insertar espacio en blanco tras el carácter
de fin de línea, de forma que, al seguir tecleando en la línea recién
creada, el texto que tecleamos quede alineado con el de la línea
anterior.  Este comportamiento (que la pulsación de una tecla no solo
inserte el carácter correspondiente) se denomina «eléctrico».

>> Veamos un ejemplo de comportamiento «eléctrico» de <Return>
   Teclee <Return> al final de esta línea.

Fíjese que, tras insertar el carácter de nueva línea, Emacs inserta
también espacios para que el cursor se sitúe bajo la «T» de «Teclee».

Recuerde que a la mayoría de los comandos de Emacs se les puede dar un
factor de repetición; esto incluye los caracteres de texto.  Repetir
un carácter de texto lo inserta varias veces.

>> Inténtelo ahora: teclee C-u 8 * para insertar ********.

Ya ha aprendido la manera más básica de teclear algo en Emacs y
corregir errores.  Puede borrar por palabras o por líneas.  He aquí un
resumen de las operaciones de borrado:

	<DEL>   	borra el carácter justo antes del cursor
	C-d		borra el siguiente carácter después del cursor

	M-<DEL> 	Elimina la palabra inmediatamente antes del
                         cursor
	M-d        	Elimina la siguiente palabra después del cursor

	C-k  		Elimina desde el cursor hasta el fin de la línea
	M-k  		Elimina hasta el final de la oración actual

Note que <DEL> y C-d, comparados con M-<DEL> y M-d, extienden el
paralelismo iniciado por C-f y M-f (bien, <DEL> no es realmente una
tecla de control, pero no nos preocuparemos de eso ahora).  C-k y M-k,
en cierta forma, son como C-e y M-e, en que las líneas de unos
corresponden a oraciones en los otros.

También puede eliminar un segmento contiguo de texto con un método
uniforme.  Muévase a un extremo de ese segmento de texto, y teclee C-@
o C-<SPC> (cualquiera de los dos).  (<SPC> es la barra espaciadora.)
Luego, mueva el cursor al otro extremo del texto que desea eliminar.
Al hacerlo, Emacs resaltará el texto situado entre el cursor y la
posición en la que tecleó C-<SPC>.  Finalmente, teclee C-w.  Eso elimina
todo el texto entre las dos posiciones.

>> Mueva el cursor a la letra T del inicio del párrafo anterior.
>> Teclee C-<SPC>.  Emacs debe mostrar el mensaje «Mark set» en la parte
   de abajo de la pantalla.
>> Mueva el cursor a la x en «extremo», en la segunda línea del
   párrafo.
>> Teclee C-w.  Esto eliminará el texto que comienza desde la T, y
   termina justo antes de la x.

La diferencia entre «eliminar» y «borrar» es que el texto «eliminado»
puede ser reinsertado (en cualquier posición), mientras que las cosas
«borradas» no pueden ser reinsertadas (sin embargo, es posible
deshacer el borrado; ver más abajo).  La reinserción de texto
eliminado se llama «yanking» o «pegar».  Generalmente, los comandos
que pueden quitar mucho texto lo eliminan (para que pueda pegarlo de
nuevo) mientras que los comandos que quitan solo un carácter, o solo
líneas en blanco y espacios, borran (y por tanto no se puede pegar lo
borrado).  Si se usa normalmente, sin pasar un argumento, <DEL> y C-d
borran.  Con un argumento, eliminan.

>> Mueva el cursor al comienzo de una línea que no esté vacía.
   Luego teclee C-k para eliminar el texto de esa línea.
>> Teclee C-k por segunda vez.  Verá que elimina la nueva línea que
   sigue a esa línea.

Note que al teclear C-k una sola vez elimina el contenido de la línea,
y un segundo C-k elimina la línea misma, y hace que todas las otras
líneas se muevan hacia arriba.  C-k trata un argumento numérico
especialmente: elimina ese número de líneas y TAMBIÉN sus
contenidos.  Esto no es una simple repetición.  C-u 2 C-k elimina dos
líneas y sus nuevas líneas, tecleando C-k dos veces no hace esto.

Reinsertar texto eliminado se denomina «yanking» o «pegar».  (Piense
en ello como pegar de nuevo, o traer de vuelta, algún texto que le fue
quitado.)  Puede pegar el texto eliminado, ya sea el lugar en que fue
eliminado, o en otra parte del buffer, o hasta en un archivo
diferente.  Puede pegar el texto varias veces, lo que hace varias
copias de él.  Algunos editores se refieren a eliminar y reinsertar
como «cortar» y «pegar» (consulte el Glosario en el manual de Emacs).

El comando para pegar es C-y.  Reinserta el último texto eliminado, en
la posición actual del cursor.

>> Inténtelo; teclee C-y para pegar de nuevo el texto.

Si hace varios C-k seguidos, todo el texto eliminado se guarda junto,
de manera que un C-y pegará todas las líneas al mismo tiempo.

>> Haga esto ahora, teclee C-k varias veces.

Ahora para recuperar ese texto eliminado:

>> Teclee C-y.  Luego baje el cursor unas pocas líneas y teclee C-y de
   nuevo.  De esta forma puede copiar un texto.

¿Qué hacer si tiene algún texto que quiere pegar, y entonces elimina
otra cosa?  C-y pegaría la eliminación más reciente.  Pero el texto
previo no está perdido.  Puede regresar a éste usando el comando M-y.
Después de haber tecleado C-y para conseguir la eliminación más
reciente, tecleando M-y reemplaza el texto pegado con la eliminación
previa.  Tecleando M-y una y otra vez traerá las eliminaciones
anteriores.  Cuando haya encontrado el texto que buscaba, no tiene que
hacer nada para conservarlo.  Solo siga con su edición, dejando el
texto pegado en donde está.

Si teclea M-y suficientes veces, regresa al punto inicial (la
eliminación más reciente).

>> Elimine una línea, muévase un poco, elimine otra línea.
   Luego teclee C-y para recuperar la segunda línea eliminada.
   Luego teclee M-y y será reemplazado por la primera línea eliminada.
   Teclee más veces M-y y vea lo que obtiene.  Siga haciéndolo hasta
   que la segunda línea eliminada regrese, y entonces unas pocas
   más.  Si quiere, puede tratar de darle a M-y argumentos positivos y
   negativos.


* DESHACER
----------

Si hace un cambio al texto, y luego decide que fue un error,
puede deshacer el cambio con el comando deshacer, C-/.

Normalmente, C-/ deshace los cambios hechos por un comando; si repite
varias veces seguidas C-/, cada repetición deshará un comando
adicional.

Pero hay dos excepciones: los comandos que no cambian el texto no
cuentan (esto incluye los comandos de movimiento del cursor y de
desplazamiento), y los caracteres de autoinserción se manejan
usualmente en grupos de hasta 20 caracteres.  (Esto es para reducir el
numero de C-/ que tenga que teclear para deshacer una inserción en
el texto.)

>> Elimine esta línea con C-k, después teclee C-/ y debería
   reaparecer.

C-_ es un comando alternativo para deshacer; funciona igual que C-/.
En algunas terminales, al teclear C-/ en realidad envía C-_ a Emacs.
También existe la alternativa de usar C-x u, que funciona exactamente
igual que C-/, pero es menos cómodo de teclear.

Un argumento numérico para C-/, C-_ o C-x u actúa como un factor de
repetición.

Puede deshacer un texto borrado justo como puede deshacer el texto
eliminado.  La distinción entre eliminar algo y borrar algo afecta en
si puede pegarlo con C-y; no hay diferencia alguna para deshacer.


* ARCHIVOS
----------

Para que pueda hacer permanente el texto que edite, lo debe colocar en
un archivo.  De otra manera, éste se perderá cuando cierre Emacs.
Para poder poner su texto en un archivo, debe «encontrar» el archivo
antes de ingresar el texto.  (Esto se llama también «visitar» el
archivo.)

Encontrar un archivo significa que puede ver su contenido dentro de
Emacs.  En cierta forma, es como si estuviera editando el archivo
mismo.  Sin embargo los cambios que haga mediante Emacs no serán
permanentes hasta que «guarde» el archivo.  Esto es para evitar dejar
un archivo a medio cambiar en el sistema cuando no quiera.  Incluso
cuando guarde, Emacs dejará el archivo original bajo un nombre
cambiado en caso de que luego decida que sus cambios fueron un error.

Si mira cerca del final de la pantalla podrá ver una línea que
comienza con guiones, y empieza con « U:--- TUTORIAL.es» o algo así.
Esta parte de la pantalla normalmente muestra el nombre del archivo
que está visitando.  En este momento está visitando su propia copia
del tutorial de Emacs, que se llama «TUTORIAL.es».  Cuando encuentre
un archivo con Emacs, el nombre de ese archivo aparecerá en ese mismo
punto.

Una cosa especial acerca del comando para encontrar un archivo es que
tendrá que decir qué nombre de archivo desea.  Decimos que el comando
«lee un argumento» (en este caso, el argumento es el nombre del
archivo).  Después de teclear el comando:

	C-x C-f   Encontrar un archivo

Emacs le pide que teclee el nombre del archivo.  El nombre de archivo
que teclee aparece en la línea final de la pantalla.  A la línea final
de la pantalla se la denomina minibuffer cuando se utiliza para este
tipo de entradas.  Puede usar comandos de edición ordinarios de Emacs
para editar el nombre del archivo.

Mientras está ingresando el nombre del archivo (o cualquier otra
entrada al minibuffer) puede cancelar el comando con C-g.

>> Teclee C-x C-f, luego teclee C-g.  Esto cancela el minibuffer, y
   también cancela el comando C-x C-f que estaba usando el minibuffer.
   Así que no encontrará archivo alguno.

Cuando haya finalizado de ingresar el nombre del archivo, teclee
<Return> para terminarlo.  El minibuffer desaparece, y el comando C-x
C-f trabaja para encontrar el archivo que escogió.

En seguida aparecerá el contenido del archivo en la pantalla, y puede
editarlo.  Cuando quiera que sus cambios sean permanentes, teclee el
comando

	C-x C-s   Guardar el archivo

Esto copia el texto dentro de Emacs al archivo.  La primera vez que
haga esto, Emacs renombrará el archivo original con un nuevo nombre
para que éste no se pierda.  El nuevo nombre se hace agregando «~» al
final del nombre del archivo original. Cuando guardar haya terminado,
Emacs mostrará el nombre del archivo escrito.

>> Teclee C-x C-s TUTORIAL.es <Return>
   Esto guardará el tutorial en un archivo llamado TUTORIAL.es, y
   mostrará «Wrote ...TUTORIAL.es» al final de la pantalla.

