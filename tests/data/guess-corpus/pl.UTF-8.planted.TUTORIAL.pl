Krótki samouczek Emacsa.  Warunki kopiowania znajdują sie na końcu pliku.

Polecenia Emacsa wymagają na ogół wciśnięcia klawisza CONTROL (oznaczanego
czasami Ctrl lub CTL) lub klawisza META (oznaczanego czasami EDIT
albo ALT). Dalej będziemy stosować następujące skróty:

C-<znak> oznacza przytrzymanie klawisza CONTROL przy naciskaniu
	klawisza <znak>. Na przykład C-f będzie odpowiadało
	naciśnięciu f przy wciśniętym klawiszu CONTROL.
M-<znak> oznacza przytrzymanie klawisza META lub ALT przy naciskaniu
	klawisza <znak>. Zamiast tego można nacisnąć i puścić klawisz
	ESC, a potem nacisnąć klawisz <znak>.

Uwaga: aby zakończyć sesję Emacsa, naciśnij C-x C-c (kolejno dwa znaki).
Znaki ">>" na lewym marginesie oznaczają w dalszej części tego samouczka
ćwiczenia dla Ciebie. Na przykład:
<<Blank lines inserted around following line by help-with-tutorial>>
[Dodatkowe odstępy zostały zrobione w celach dydaktycznych.]
>> Teraz naciśnij C-v (następny ekran), aby przejść na następny ekran
   samouczka (zrób to naciskając jednocześnie klawisze CONTROL i v).
   Od tego momentu powinieneś robić to zawsze, gdy dojdziesz
   do końca ekranu.

Zwróć uwagę na to, że kilka linii się powtarza, gdy przechodzisz z
ekranu na następny; ma to zapewnić wrażenie ciągłości podczas przesuwania
się w obrębie pliku.

Pierwszą umiejętnością, która powinieneś opanować, jest sposób
przesuwania się z miejsca na miejsce. Wiesz już, jak przesuwać się
o jeden ekran do przodu. Aby przesunąć się o jeden ekran do tyłu,
wciśnij kombinację klawiszy M-v (to znaczy wciśnij i przytrzymaj
klawisz META lub Alt i jednocześnie naciśnij v albo naciśnij kolejno
klawisze <ESC> v, jeśli nie masz klawisza META lub Alt).

>> Spróbuj nacisnąć M-v, a potem C-v, by przesunąć się w przód i w tył
   kilka razy.


PODSUMOWANIE
------------

Następujące polecenia służą do przeglądania tekstu po jednym ekranie:

	C-v Przesuń się o jeden ekran do przodu
	M-v Przesuń się o jeden ekran do tyłu
	C-l Wyczyść ekran i wyświetl go na nowo, umieszczając
	tekst z okolic kursora w środku ekranu.
	(Ta kombinacja to CONTROL-L, a nie CONTROL-1.)

>> Znajdź kursor i zapamiętaj, jaki tekst jest w jego pobliżu.
   Naciśnij następnie C-l.
   Znajdź kursor jeszcze raz i zwróć uwagę, że znajduje się on
   w pobliżu tego samego tekstu.

Możesz także użyć klawiszy PageUp i PageDn, jeśli są dostępne na
Twojej klawiaturze, do przemieszczania się między stronami, ale użycie
C-v i M-v jest bardziej efektywne.

PODSTAWY KIEROWANIA KURSOREM
----------------------------

Przesuwanie się z ekranu na ekran jest użyteczne, ale jak przejść do
określonego miejsca w obrębie jednego ekranu?

Można to zrobić na kilka sposobów. Najprostszym jest użycie poleceń
C-p, C-b, C-f oraz C-n. Każde z nich przesuwa kursor o jeden wiersz
albo kolumnę w określonym kierunku. Oto schemat, który to obrazuje:

                 Poprzednia linia, C-p
                 (ang. previous line)
                         :
                         :
    Do tyłu, C-b .... Kursor .... Do przodu, C-f
             (ang. back) : (ang. forward)
                         :
                         :
                  Następna linia, C-n
                   (ang. next line)

>> Przesuń kursor na środek tego schematu za pomocą C-n lub C-p.
   Potem naciśnij C-l, by zobaczyć cały diagram na środku ekranu.

To są podstawowe polecenia kierujące położeniem kursora, których
będziesz używał bardzo często, warto więc je zapamiętać.

>> Naciśnij kilka razy C-n, by przesunąć kursor do tej linii.

>> Przesuń się w głąb linii za pomocą C-f, a potem do góry za pomocą
   C-p. Zwróć uwagę na zachowanie się C-p, gdy kursor jest w środku
   linii.

Każda linia tekstu kończy się znakiem nowej linii, który oddziela ją
od następnej. Każdy Twój plik powinien się kończyć znakiem nowej
linii (ale Emacs tego nie wymaga).

>> Spróbuj nacisnąć C-b na początku linii. Powinno Cię to przenieść
   na koniec poprzedniej linii. Dzieje się tak dlatego, że kursor
   przechodzi wówczas nad znakiem nowej linii.

C-f przechodzi nad znakiem nowej linii tak samo jak C-b.

>> Naciśnij kilka razy C-b i obserwuj położenie kursora.
   Naciskaj potem C-f, by wrócić na koniec linii. W końcu naciśnij
   jeszcze raz C-f, by przejść do następnej linii.

Gdy przesuwasz kursor poza dolną krawędź ekranu, tekst położony
za krawędzią przesuwa się na ekran (ang. scrolling). Dzięki temu
Emacs może przesunąć kursor do określonego miejsca bez umieszczania
go poza ekranem.

>> Spróbuj przesunąć kursor poza dolną granicę ekranu za pomocą C-n
   i zobacz, co się stanie.

Jeśli przesuwanie się o jeden znak na raz jest dla Ciebie zbyt wolne,
to spróbuj przesuwać się o słowa. M-f (Meta-f) przesuwa kursor o słowo
do przodu, a M-b przesuwa go o słowo do tyłu.

>> Naciśnij kilka razy M-f i M-b.

Gdy jesteś w środku słowa, to M-f przesuwa kursor na jego koniec.
Jeśli natomiast jesteś w przerwie miedzy słowami, to M-f przesuwa
kursor na koniec następnego słowa. M-b zachowuje się podobnie
dla ruchu do tyłu.

>> Naciśnij M-f i M-b kilka razy na przemian z C-f i C-b, tak byś
   mógł zauważyć działanie M-f i M-b naciśniętych w różnych miejscach
   wewnątrz i między słowami.

Zauważ podobieństwo między C-f i C-b oraz M-f i M-b. Bardzo często
kombinacje zawierające Meta (Alt) oznaczają operacje związane
z jednostkami językowymi (słowa, zdania, akapity), podczas gdy
kombinacje z klawiszem Control działają na jednostkach podstawowych,
niezależnych od tego, co edytujesz (znaki, linie, itd.).

Oto zależność, która stosuje się do linii i zdań: C-a i C-e przesuwają
kursor na początek i koniec linii, a M-a i M-e przesuwają go na początek
i koniec zdania.

>> Naciśnij kilka razy C-a, a potem kilka razy C-e.
   Powtórz to z M-a, a potem z M-e.

Czy zauważyłeś, że powtarzanie C-a nic nie zmienia, natomiast powtórne
M-a przesuwa Cię o jedno zdanie? Chociaż nie ma tu pełnej analogii,
wydaje się to jednak naturalne.

Położenie kursora w tekście jest określane mianem "punktu".

Oto podsumowanie prostych poleceń służących do przesuwania kursora,
włącznie z operacjami dotyczącymi słów i zdań:

	C-f Do przodu o jeden znak
	C-b Do tyłu o jeden znak

	M-f Do przodu o słowo
	M-b Do tyłu o słowo

	C-n Następna linia
	C-p Poprzednia linia

	C-a Początek linii
	C-e Koniec linii

	M-a Do tyłu na początek zdania
	M-e Do przodu na koniec zdania

>> Przećwicz kilka razy dla wprawy wszystkie powyższe polecenia.
   Należą one do najczęściej używanych.

Dwa inne ważne polecenia przesuwające kursor to M-< (Meta lub Alt
i znak mniejszości), które przesuwa kursor na początek całego tekstu
i M-> (Meta lub Alt i znak większości), które przesuwa kursor na koniec
całego tekstu.

Na większości klawiatur "<" jest nad przecinkiem, musisz więc użyć
klawisza Shift, by nacisnąć "<", i podobnie musisz użyć klawisza Shift,
by nacisnąć M-<. Bez Shift uzyskałbyś M-przecinek.

>> Naciśnij M-<, by przejść na początek samouczka, a potem kilka razy
   użyj C-v, by powrócić do tego miejsca.

>> Teraz naciśnij M->, by przejść na koniec samouczka, i wróć do tego
   miejsca za pomocą kilkakrotnego M-v.

Jeśli Twoja klawiatura ma klawisze strzałek, to możesz ich użyć do
przesuwania kursora. Radzimy Ci nauczyć się się kombinacji C-b, C-f,
C-n i C-p z trzech powodów. Po pierwsze, działają one na wszystkich
typach terminali. Po drugie, gdy już zdobędziesz pewną praktykę w
posługiwaniu się Emacsem, to będzie Ci szybciej nacisnąć te kombinacje
niż klawisze strzałek (ponieważ nie wymaga to przenoszenia dłoni z
miejsca, które zajmują podczas szybkiego pisania za pomocą 10 palców).
Po trzecie wreszcie, gdy już wyrobisz sobie zwyczaj posługiwania się
tymi poleceniami z klawiszem Control, to łatwo przyjdzie Ci nauczyć się
bardziej zaawansowanych poleceń przesuwających kursor.

Większość poleceń Emacsa akceptuje argument liczbowy; dla większości
poleceń oznacza on liczbę powtórzeń. Aby określić liczbę powtórzeń
polecenia, powinieneś je poprzedzić naciśnięciem C-u a potem cyfr.
Jeśli masz na klawiaturze klawisz META (lub EDIT albo ALT), to
alternatywnym sposobem wprowadzenia argumentu liczbowego jest użycie
tego klawisza i wciskanie cyfr argumentu. Radzimy jednak przyswoić
sobie metodę z klawiszem C-u, ponieważ działa ona na wszystkich
terminalach.

Na przykład C-u 8 C-f przesuwa kursor do przodu o osiem znaków.

>> Spróbuj użyć C-n i C-p z argumentem liczbowym, by przesunąć kursor
   do jednej z linii w pobliżu tego zdania za pomocą tylko jednego
   polecenia.

Większość poleceń używa argumentu liczbowego jako liczby powtórzeń.
Jest kilka poleceń, które używają go w inny sposób. Do takich wyjątków
należą C-v i M-v. Jeśli poda się im argument, to przesuwają zawartość
ekranu w górę lub w dół o podaną liczbę linii zamiast o tyleż ekranów.
Na przykład C-u 4 C-v przewija ekran o 4 linie.

>> Spróbuj nacisnąć C-u 8 C-v.

To powinno było przewinąć ekran do góry o 8 linii. Jeśli chciałbyś
przewinąć ekran w dół, to powinieneś podać argument przed poleceniem M-v.

Jeśli pracujesz w systemie z okienkowym trybem graficznym, jak X11
lub MS-Windows, to prawdopodobnie po lewej stronie okna Emacsa znajduje
się prostokątny obszar nazywany po angielsku "scrollbar", a po polsku
suwakiem. Za jego pomocą możesz przewijać tekst, używając do tego myszy.

>> Spróbuj nacisnąć środkowy klawisz myszy u góry podświetlonego
   obszaru na suwaku. To powinno przewinąć tekst do miejsca
   określonego przez wysokość, na której nacisnąłeś klawisz myszy.

>> Przesuń mysz do miejsca oddalonego od górnego końca suwaka o mniej
   więcej trzy linie i naciśnij lewy klawisz myszy kilka razy.


* GDY EMACS JEST ZABLOKOWANY
----------------------------

Jeśli Emacs przestaje odpowiadać na Twoje polecenia, to możesz go
bezpiecznie zatrzymać, przyciskając C-g. Klawisza C-g możesz też użyć do
przerwania polecenia, które zabiera zbyt wiele czasu.

Możesz także użyć C-g do anulowania argumentu liczbowego albo początku
polecenia, którego nie zamierzasz dokończyć.

>> Napisz C-u 100 jako argument liczbowy, po czym naciśnij C-g.
   Teraz naciśnij C-f. Powinno to przesunąć kursor zaledwie o
   jeden znak, ponieważ argument liczbowy anulowałeś za pomocą C-g.

Za pomocą klawisza C-g możesz też anulować skutki omyłkowego
wciśnięcia klawisza <ESC>.


* ZABLOKOWANE POLECENIA
-----------------------

Pewne polecenia Emacsa są „zablokowane” -- po to, by początkujący
użytkownicy nie mogli ich wywołać przez przypadek.

Jeśli wywołasz jedno z zablokowanych poleceń, to Emacs wypisze komunikat
informujący o tym, co to za polecenie, i zapyta Cię, czy istotnie chcesz
je wywołać.

Jeśli naprawdę chcesz wywołać to polecenie, to odpowiedz na pytanie,
naciskając spację. Jeśli nie chcesz wywołać zablokowanego polecenia,
to na pytanie odpowiedz, naciskając n.

>> Napisz „C-x C-l” (co jest zablokowanym poleceniem) i odpowiedz n
   na zadane pytanie.


* OKNA
------

Emacs może mieć otwartych kilka okien, z których każde wyświetla
własny tekst. Pojęcie „okna”, jeśli chodzi o Emacsa, nie odnosi
się do osobnego okienka systemu okienkowego, lecz do pojedynczego
panelu wewnątrz okienka systemowego. (Emacs może też pracować
na kilku oknach systemowych (X-oknach); w terminologii Emacsa
nazywają się one ramkami. Opisane jest to poniżej.)

Na tym etapie lepiej jest się nie zagłębiać w techniki wykorzystujące
kilka okien. Powinieneś jedynie wiedzieć, w jaki sposób pozbyć się
nadmiaru okien, które mogą się pojawić w wyniku wywołania Emacsowego
systemu pomocy albo niektórych poleceń. Robi się to w prosty sposób:

	C-x 1 Jedno okno (tzn. zlikwiduj wszystkie pozostałe okna).

Kombinacja ta to klawisz Control-x, po którym występuje cyfra 1.
Powiększa ona okno, w którym jest kursor tak, by wypełniło ono ekran,
kasując zarazem pozostałe okna Emacsa.

>> Przesuń kursor do tej linii i naciśnij C-u 0 C-l.

(C-l, jak pamiętasz odświeża zawartość ekranu. Jeśli temu poleceniu
poda się argument liczbowy, to będzie to oznaczało „odśwież zawartość
ekranu i umieść bieżąca linię o tyle linii od góry ekranu”. Tak więc,
C-u 0 C-1 oznacza „odśwież ekran, umieszczając bieżąca linię na samej
górze”.)

>> Naciśnij Control-x 2
   Zauważ, że okno się kurczy, a jednocześnie pojawia się nowe,
   wyświetlające ten sam tekst.

>> Naciśnij C-x 1, a nowe okno zniknie.


* WSTAWIANIE I USUWANIE
-----------------------

Jeśli chcesz wstawić nowy tekst, to po prostu go napisz. Znaki, które da
się wyświetlić, takie jak A, 7, *, itd., Emacs traktuje jako tekst i
natychmiast wstawia do dotychczasowego tekstu. Aby wstawić znak nowej
linii, trzeba nacisnąć klawisz <Return> (na maszynach do pisania tak
oznaczało się znak powrotu karetki).

Ostatnio napisany znak możesz skasować, naciskając klawisz <Delback>.
Chodzi tu o klawisz, którego normalnie używasz do skasowania ostatnio
napisanego znaku. Na większości klawiatur wyróżnia się on wielkością,
leży nad klawiszem <Return> i jest oznaczony napisem "Delete", "Del"
albo "Backspace".

Jeśli masz na klawiaturze klawisz oznaczony "Backspace", to właśnie on
jest wspomnianym <Delback>. Oprócz niego może jeszcze występować
klawisz oznaczony słowem "Delete", ale to nie on pełni rolę <Delback>.

Mówiąc bardziej ogólnie, <Delback> usuwa znak bezpośrednio
poprzedzający bieżącą pozycję kursora.

>> Sprawdź to teraz: wstaw kilka znaków, po czym usuń je, kilka razy
   naciskając <Delback>. Nie martw się, że zmieniasz w ten sposób
   niniejszy plik, w istocie nie zmieniasz głównego pliku samouczka.
   Pracujesz teraz na jego kopii.

Gdy linia tekstu staje się zbyt długa, by zmieścić się w jednym
wierszu ekranu, to jest ona „kontynuowana” w wierszu następnym.
Znak „backslash” („\”) (albo - jeśli pracujesz w okienkowym
trybie graficznym - zagięta strzałka) umieszczony na prawym marginesie
wskazuje, że dana linia jest kontynuowana w następnym wierszu ekranu.

>> Wpisuj jakiś tekst tak długo, aż dojdziesz do prawego marginesu, i
   potem nie przestawaj. Zauważysz, że pojawi się linia kontynuacji.

>> Użyj klawisza <Delback>, by usunąć znaki tekstu, tak by linia znowu
   mieściła się na ekranie; linia kontynuacji zniknie.

Znak nowej linii można skasować tak jak każdy inny znak. Usunięcie znaku
nowej linii między dwiema liniami spowoduje ich połączenie. Jeśli powstała
w wyniku tego linia tekstu jest zbyt długa, by zmieścić się na szerokość
ekranu, to zostanie wyświetlona z linią kontynuacji.

>> Przesuń kursor na początek linii i naciśnij <Delback>. Bieżąca
   linia zostanie połączona z poprzednią.

>> Naciśnij <Return>, by z powrotem wstawić znak nowej linii, który
   skasowałeś.

Jak już wiesz, większość poleceń Emacsa można wywołać z parametrem
liczby powtórzeń; dotyczy to także znaków tekstu. Argument liczbowy
powoduje wstawienie znaku odpowiadającą mu liczbę razy.

>> Wypróbuj to teraz -- naciśnij C-u 8 *, a uzyskasz ********.

Nauczyłeś się już większej części podstawowych sposobów pisania oraz
poprawiania błędów. W Emacsie możesz usuwać również całe słowa lub
linie. Oto podsumowanie operacji usuwania znaków:

	<Delback> usuń znak bezpośrednio przed kursorem
	C-d usuń znak bezpośrednio za kursorem

	M-<Delback> wytnij słowo bezpośrednio przed kursorem
	M-d wytnij słowo bezpośrednio za kursorem

	C-k wytnij zawartość linii od kursora do jej końca
	M-k wytnij wszystkie znaki od kursora do końca zdania

Warto zauważyć, że stosunek <Delete> i C-d do M-<Delete> i M-d
rozszerza analogię występującą w zestawieniu C-f i M-f (<Delete> tak
naprawdę nie jest znakiem sterującym, ale nie jest to tutaj
istotne). C-k i M-k są podobne do C-e i M-e w tym sensie, że linie są
odpowiednikami zdań.


Oto metoda wycinania części tekstu. Umieść kursor na początku fragmentu,
który chcesz wyciąć, i naciśnij C-@ lub C-SPC (SPC-spacja). Teraz przejdź
na drugi koniec wybranego fragmentu i naciśnij C-w. To wytnie cały tekst
zawarty między punktami początkowym i końcowym.

>> Przesuń kursor na literę O na początku poprzedniego paragrafu.

>> Naciśnij C-SPC. Emacs wyświetli "Mark set" (znacznik ustawiony)
   na dole ekranu.

>> Przesuń kursor do litery o w słowie „kursor” w drugim zdaniu.

>> Naciśnij C-w. Ta komenda wytnie cały fragment zaczynający się od O,
   a kończący tuż przed o.

Gdy usuwasz więcej niż jeden znak naraz, Emacs zachowuje usunięty
tekst po to, by mógł go z powrotem gdzieś wstawić. Wstawianie
usuniętego tekstu nazywa się „wklejaniem”. Usunięty tekst
możesz wkleić zarówno w to samo miejsce, z którego został usunięty,
bądź też w inne miejsca. Ten sam tekst możesz wkleić wielokrotnie,
w celu uzyskania wielu kopii. Poleceniem wklejenia tekstu jest C-y.

Zauważ różnicę między „wycinaniem” i „usuwaniem”, polegającą na tym,
że rzeczy wycięte można na nowo wklejać, usuniętych natomiast wklejać nie
można. Na ogół polecenia Emacsa, które kasują dużo tekstu, zachowują go,
podczas gdy polecenia, które po prostu kasują jeden znak albo puste
linie lub odstępy, skasowanego tekstu nie zachowują.

>> Przesuń kursor na początek linii, która nie jest pusta. Naciśnij
   C-k, by wyciąć tekst z tej linii.

>> Naciśnij C-k jeszcze raz. Zauważ, że wycina to znak nowej linii,
   który znajduje się za ta linią.

Zwróć uwagę, że pojedyncze C-k wycina zawartość linii, a powtórne C-k
wycina samą linię, tak że pozostałe linie przesuwają się do góry. C-k
traktuje argument liczbowy w sposób specjalny: wycina ono tyle linii,
ile wynosi wartość argumentu, ORAZ ich zawartość. To nie jest jedynie
powtórzenie kilka razy C-k. C-u 2 C-k wycina dwie linie wraz z ich
znakami nowej linii; dwukrotne naciśniecie C-k nie zrobiłoby tego.

By odzyskać ostatnio wycięty tekst i wstawić go w miejsce kursora,
naciśnij C-y.

>> Twoja kolej. Naciśnij C-y, by z powrotem wstawić tekst.

Zwróć uwagę, że jeśli naciśniesz C-k kilka razy z rzędu, to cały wycięty
tekst zostanie zachowywany w jednym kawałku, tak że pojedyncze C-y wklei
wszystkie linie.

>> Naciśnij C-k kilka razy.

A by odzyskać ten wycięty tekst...

>> ...naciśnij C-y. Przesuń potem kursor o kilka linii w dół i
   naciśnij C-y jeszcze raz. Widzisz, że wstawia to ten sam tekst.

Co zrobić, jeśli chcesz wstawić tekst, który wcześniej wyciąłeś,
a potem wycinasz coś innego? C-y wstawia tekst ostatnio wycięty.
Poprzedni fragment nie jest jednak stracony. Możesz do niego wrócić,
używając polecenia M-y. Naciskając C-y, wstawiasz tekst ostatnio
wycięty, a naciskając M-y, zastępujesz ten tekst wyciętym uprzednio.
Dalsze naciskanie M-y przywołuje coraz wcześniejsze fragmenty tekstu.
Gdy dojdziesz do tekstu, którego szukałeś, po prostu kontynuuj edycję
tekstu, pozostawiając wklejony tekst tam, gdzie się znajduje.

Naciskając M-y wystarczająco wiele razy, dojdziesz do punktu,
�z którego wystartowałeś (czyli tekstu wyciętego ostatnio).

>> Wytnij jakąś linię, zmień pozycję kursora i wytnij inną. Naciśnij
   potem C-y, by wstawić drugą z wyciętych linii. Potem naciśnij M-y
   i linia ta zostanie zastąpiona przez tą pierwszą. Naciśnij M-y
   jeszcze kilka razy, by zobaczyć, co się dzieje. Powtarzaj to aż
   do ponownego pojawienia się drugiej z linii. Możesz też wypróbować,
   co się stanie, gdy polecenie M-y poprzedzisz argumentem dodatnim
   albo ujemnym.


* COFNIJ
--------

Jeśli wprowadzisz zmiany do tekstu, a potem dojdziesz do wniosku, że
to była pomyłka, to możesz cofnąć zmiany, wydając polecenie „cofnij”
(ang. undo), C-x u.

C-x u cofa zmiany wprowadzone przez jedno polecenie; jeśli powtórzysz
C-x u kilka razy z rzędu, to każde powtórzenie cofa kolejne polecenie.

Od tej reguły są dwa wyjątki: polecenia, które nie zmieniają tekstu nie
liczą się jako polecenia, które można wycofać (dotyczy to zarówno
przesunięć kursora, jak i przewijania tekstu), oraz znaki wstawiane do
tekstu (np. litery) łączone są w grupy do 20. (Redukuje to liczbę
naciśnięć C-x u, które musiałbyś wykonać, by wycofać się z niechcianych
zmian.)

>> Wytnij tę linię za pomocą C-k, a potem naciśnij C-x u; linia
   powinna się pojawić ponownie.

C-_ jest innym sposobem wywołania polecenia "cofnij"; działa to
dokładnie tak samo jak C-x u, jest jednak łatwiejsze do naciśnięcia
kilka razy z rzędu. Wadą kombinacji C-_ jest to, że nie jest oczywiste
w jaki sposób ją uzyskać na niektórych klawiaturach. To właśnie dlatego
dostępna jest też kombinacja C-x u. Na niektórych terminalach możesz
nacisnąć C-_ poprzez przytrzymanie Ctrl i naciśnięcie /.

Argument liczbowy podany przed C-_ lub C-x u określa liczbę powtórzeń
tego polecenia.


* PLIKI
-------

Aby edytowany przez Ciebie tekst został na trwałe zachowany, musisz
umieścić go w pliku. Jeśli tego nie zrobisz, to tekst zniknie, gdy
zamknięty zostanie Emacs, za pomocą którego go edytowałeś. Aby zachować
tekst w pliku, najpierw musisz ten plik „znaleźć”, i to zanim
zaczniesz wprowadzać tekst. Czynność znajdowania pliku (ang. "file
finding") bywa też nazywana „odwiedzaniem pliku” (ang. "file
visiting").

Odwiedzanie pliku w Emacsie powoduje wyświetlenie jego zawartości.
Bardzo często jest to początek edycji pliku. Jednakże zmiany, które
wprowadzasz do pliku, nie są w nim utrwalone, zanim go nie „zachowasz”
(ang. save). Ma to zapobiec pozostawieniu w systemie pliku, który został
zmieniony tylko w połowie, a tego chcesz uniknąć. Gdy zachowujesz
zmieniony plik, Emacs zostawia oryginał (pod inna nazwą) na wypadek,
gdybyś doszedł do wniosku, że wprowadzone zmiany były błędne.

Jeśli popatrzysz na dół ekranu, to zauważysz linię, która zaczyna się
i kończy myślnikami, a zawiera tekst „TUTORIAL”. W tej
części ekranu zawsze możesz znaleźć nazwę pliku, który właśnie
odwiedzasz. W tej chwili odwiedzasz plik o nazwie TUTORIAL, który
jest Twoją własną kopią samouczka Emacsa. Obojętnie, który plik
odwiedzisz, właśnie w tym miejscu pojawi się jego nazwa.

Polecenia służące do odwiedzania i zachowywania plików różnią się
od innych poleceń, które już poznałeś, tym, że składają się z dwóch
znaków. Obydwa zaczynają się od znaku Control-x. Jest mnóstwo
poleceń, które zaczynają się od tego właśnie znaku; wiele z nich
dotyczy plików, buforów oraz rzeczy z nimi związanych. Polecenia
te mają długość dwóch, trzech lub czterech znaków.

Kolejną nowością odnośnie polecenia odwiedzania pliku jest to, że
musisz mu podać nazwę pliku, który chcesz znaleźć. Mówimy o tym, że
polecenie „czyta argument z terminala” (w tym wypadku argument jest
nazwą pliku). Po wpisaniu polecenia

	C-x C-f znajdź plik (ang. find a file)

Emacs poprosi Cię o wpisanie nazwy pliku. Pojawia się ona w dolnej linii
ekranu. Gdy ta linia jest używana do wprowadzania tego typu danych,
nazywa się ją „minibuforem” (ang. "minibuffer"). Do edycji nazwy pliku
w minibuforze możesz używać zwykłych poleceń Emacsa.

Wprowadzanie nazwy pliku (lub jakichkolwiek innych danych w
minibuforze) można anulować klawiszem C-g.

>> Naciśnij C-x C-f, po czym naciśnij C-g. Na skutek tego zniknie
   minibufor oraz przerwane zostanie wykonanie polecenia C-x C-f, które
   tego minibufora używało. W rezultacie nie odwiedzisz żadnego pliku.

Gdy skończysz wpisywać nazwę pliku, naciśnij <Return>. Wówczas
polecenie C-x C-f zabierze się do roboty i znajdzie plik, który
wybrałeś. Z chwilą zakończenia wykonywania polecenia C-x C-f
zniknie też minibufor.

Zawartość znalezionego pliku po chwili pojawia się na ekranie
i możesz ją edytować. Gdy chcesz zachować zmiany, by je utrwalić,
wydaj polecenie

	C-x C-s zachowaj plik (ang. save).

