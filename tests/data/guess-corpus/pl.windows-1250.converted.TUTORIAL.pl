Krótki samouczek Emacsa.  Warunki kopiowania znajduj¹ sie na koñcu pliku.

Polecenia Emacsa wymagaj¹ na ogó³ wciœniêcia klawisza CONTROL (oznaczanego
czasami Ctrl lub CTL) lub klawisza META (oznaczanego czasami EDIT
albo ALT). Dalej bêdziemy stosowaæ nastêpuj¹ce skróty:

C-<znak> oznacza przytrzymanie klawisza CONTROL przy naciskaniu
	klawisza <znak>. Na przyk³ad C-f bêdzie odpowiada³o
	naciœniêciu f przy wciœniêtym klawiszu CONTROL.
M-<znak> oznacza przytrzymanie klawisza META lub ALT przy naciskaniu
	klawisza <znak>. Zamiast tego mo¿na nacisn¹æ i puœciæ klawisz
	ESC, a potem nacisn¹æ klawisz <znak>.

Uwaga: aby zakoñczyæ sesjê Emacsa, naciœnij C-x C-c (kolejno dwa znaki).
Znaki ">>" na lewym marginesie oznaczaj¹ w dalszej czêœci tego samouczka
æwiczenia dla Ciebie. Na przyk³ad:
<<Blank lines inserted around following line by help-with-tutorial>>
[Dodatkowe odstêpy zosta³y zrobione w celach dydaktycznych.]
>> Teraz naciœnij C-v (nastêpny ekran), aby przejœæ na nastêpny ekran
   samouczka (zrób to naciskaj¹c jednoczeœnie klawisze CONTROL i v).
   Od tego momentu powinieneœ robiæ to zawsze, gdy dojdziesz
   do koñca ekranu.

Zwróæ uwagê na to, ¿e kilka linii siê powtarza, gdy przechodzisz z
ekranu na nastêpny; ma to zapewniæ wra¿enie ci¹g³oœci podczas przesuwania
siê w obrêbie pliku.

Pierwsz¹ umiejêtnoœci¹, która powinieneœ opanowaæ, jest sposób
przesuwania siê z miejsca na miejsce. Wiesz ju¿, jak przesuwaæ siê
o jeden ekran do przodu. Aby przesun¹æ siê o jeden ekran do ty³u,
wciœnij kombinacjê klawiszy M-v (to znaczy wciœnij i przytrzymaj
klawisz META lub Alt i jednoczeœnie naciœnij v albo naciœnij kolejno
klawisze <ESC> v, jeœli nie masz klawisza META lub Alt).

>> Spróbuj nacisn¹æ M-v, a potem C-v, by przesun¹æ siê w przód i w ty³
   kilka razy.


PODSUMOWANIE
------------

Nastêpuj¹ce polecenia s³u¿¹ do przegl¹dania tekstu po jednym ekranie:

	C-v Przesuñ siê o jeden ekran do przodu
	M-v Przesuñ siê o jeden ekran do ty³u
	C-l Wyczyœæ ekran i wyœwietl go na nowo, umieszczaj¹c
	tekst z okolic kursora w œrodku ekranu.
	(Ta kombinacja to CONTROL-L, a nie CONTROL-1.)

>> ZnajdŸ kursor i zapamiêtaj, jaki tekst jest w jego pobli¿u.
   Naciœnij nastêpnie C-l.
   ZnajdŸ kursor jeszcze raz i zwróæ uwagê, ¿e znajduje siê on
   w pobli¿u tego samego tekstu.

Mo¿esz tak¿e u¿yæ klawiszy PageUp i PageDn, jeœli s¹ dostêpne na
Twojej klawiaturze, do przemieszczania siê miêdzy stronami, ale u¿ycie
C-v i M-v jest bardziej efektywne.

PODSTAWY KIEROWANIA KURSOREM
----------------------------

Przesuwanie siê z ekranu na ekran jest u¿yteczne, ale jak przejœæ do
okreœlonego miejsca w obrêbie jednego ekranu?

Mo¿na to zrobiæ na kilka sposobów. Najprostszym jest u¿ycie poleceñ
C-p, C-b, C-f oraz C-n. Ka¿de z nich przesuwa kursor o jeden wiersz
albo kolumnê w okreœlonym kierunku. Oto schemat, który to obrazuje:

                 Poprzednia linia, C-p
                 (ang. previous line)
                         :
                         :
    Do ty³u, C-b .... Kursor .... Do przodu, C-f
             (ang. back) : (ang. forward)
                         :
                         :
                  Nastêpna linia, C-n
                   (ang. next line)

>> Przesuñ kursor na œrodek tego schematu za pomoc¹ C-n lub C-p.
   Potem naciœnij C-l, by zobaczyæ ca³y diagram na œrodku ekranu.

To s¹ podstawowe polecenia kieruj¹ce po³o¿eniem kursora, których
bêdziesz u¿ywa³ bardzo czêsto, warto wiêc je zapamiêtaæ.

>> Naciœnij kilka razy C-n, by przesun¹æ kursor do tej linii.

>> Przesuñ siê w g³¹b linii za pomoc¹ C-f, a potem do góry za pomoc¹
   C-p. Zwróæ uwagê na zachowanie siê C-p, gdy kursor jest w œrodku
   linii.

Ka¿da linia tekstu koñczy siê znakiem nowej linii, który oddziela j¹
od nastêpnej. Ka¿dy Twój plik powinien siê koñczyæ znakiem nowej
linii (ale Emacs tego nie wymaga).

>> Spróbuj nacisn¹æ C-b na pocz¹tku linii. Powinno Ciê to przenieœæ
   na koniec poprzedniej linii. Dzieje siê tak dlatego, ¿e kursor
   przechodzi wówczas nad znakiem nowej linii.

C-f przechodzi nad znakiem nowej linii tak samo jak C-b.

>> Naciœnij kilka razy C-b i obserwuj po³o¿enie kursora.
   Naciskaj potem C-f, by wróciæ na koniec linii. W koñcu naciœnij
   jeszcze raz C-f, by przejœæ do nastêpnej linii.

Gdy przesuwasz kursor poza doln¹ krawêdŸ ekranu, tekst po³o¿ony
za krawêdzi¹ przesuwa siê na ekran (ang. scrolling). Dziêki temu
Emacs mo¿e przesun¹æ kursor do okreœlonego miejsca bez umieszczania
go poza ekranem.

>> Spróbuj przesun¹æ kursor poza doln¹ granicê ekranu za pomoc¹ C-n
   i zobacz, co siê stanie.

Jeœli przesuwanie siê o jeden znak na raz jest dla Ciebie zbyt wolne,
to spróbuj przesuwaæ siê o s³owa. M-f (Meta-f) przesuwa kursor o s³owo
do przodu, a M-b przesuwa go o s³owo do ty³u.

>> Naciœnij kilka razy M-f i M-b.

Gdy jesteœ w œrodku s³owa, to M-f przesuwa kursor na jego koniec.
Jeœli natomiast jesteœ w przerwie miedzy s³owami, to M-f przesuwa
kursor na koniec nastêpnego s³owa. M-b zachowuje siê podobnie
dla ruchu do ty³u.

>> Naciœnij M-f i M-b kilka razy na przemian z C-f i C-b, tak byœ
   móg³ zauwa¿yæ dzia³anie M-f i M-b naciœniêtych w ró¿nych miejscach
   wewn¹trz i miêdzy s³owami.

Zauwa¿ podobieñstwo miêdzy C-f i C-b oraz M-f i M-b. Bardzo czêsto
kombinacje zawieraj¹ce Meta (Alt) oznaczaj¹ operacje zwi¹zane
z jednostkami jêzykowymi (s³owa, zdania, akapity), podczas gdy
kombinacje z klawiszem Control dzia³aj¹ na jednostkach podstawowych,
niezale¿nych od tego, co edytujesz (znaki, linie, itd.).

Oto zale¿noœæ, która stosuje siê do linii i zdañ: C-a i C-e przesuwaj¹
kursor na pocz¹tek i koniec linii, a M-a i M-e przesuwaj¹ go na pocz¹tek
i koniec zdania.

>> Naciœnij kilka razy C-a, a potem kilka razy C-e.
   Powtórz to z M-a, a potem z M-e.

Czy zauwa¿y³eœ, ¿e powtarzanie C-a nic nie zmienia, natomiast powtórne
M-a przesuwa Ciê o jedno zdanie? Chocia¿ nie ma tu pe³nej analogii,
wydaje siê to jednak naturalne.

Po³o¿enie kursora w tekœcie jest okreœlane mianem "punktu".

Oto podsumowanie prostych poleceñ s³u¿¹cych do przesuwania kursora,
w³¹cznie z operacjami dotycz¹cymi s³ów i zdañ:

	C-f Do przodu o jeden znak
	C-b Do ty³u o jeden znak

	M-f Do przodu o s³owo
	M-b Do ty³u o s³owo

	C-n Nastêpna linia
	C-p Poprzednia linia

	C-a Pocz¹tek linii
	C-e Koniec linii

	M-a Do ty³u na pocz¹tek zdania
	M-e Do przodu na koniec zdania

>> Przeæwicz kilka razy dla wprawy wszystkie powy¿sze polecenia.
   Nale¿¹ one do najczêœciej u¿ywanych.

Dwa inne wa¿ne polecenia przesuwaj¹ce kursor to M-< (Meta lub Alt
i znak mniejszoœci), które przesuwa kursor na pocz¹tek ca³ego tekstu
i M-> (Meta lub Alt i znak wiêkszoœci), które przesuwa kursor na koniec
ca³ego tekstu.

Na wiêkszoœci klawiatur "<" jest nad przecinkiem, musisz wiêc u¿yæ
klawisza Shift, by nacisn¹æ "<", i podobnie musisz u¿yæ klawisza Shift,
by nacisn¹æ M-<. Bez Shift uzyska³byœ M-przecinek.

>> Naciœnij M-<, by przejœæ na pocz¹tek samouczka, a potem kilka razy
   u¿yj C-v, by powróciæ do tego miejsca.

>> Teraz naciœnij M->, by przejœæ na koniec samouczka, i wróæ do tego
   miejsca za pomoc¹ kilkakrotnego M-v.

Jeœli Twoja klawiatura ma klawisze strza³ek, to mo¿esz ich u¿yæ do
przesuwania kursora. Radzimy Ci nauczyæ siê siê kombinacji C-b, C-f,
C-n i C-p z trzech powodów. Po pierwsze, dzia³aj¹ one na wszystkich
typach terminali. Po drugie, gdy ju¿ zdobêdziesz pewn¹ praktykê w
pos³ugiwaniu siê Emacsem, to bêdzie Ci szybciej nacisn¹æ te kombinacje
ni¿ klawisze strza³ek (poniewa¿ nie wymaga to przenoszenia d³oni z
miejsca, które zajmuj¹ podczas szybkiego pisania za pomoc¹ 10 palców).
Po trzecie wreszcie, gdy ju¿ wyrobisz sobie zwyczaj pos³ugiwania siê
tymi poleceniami z klawiszem Control, to ³atwo przyjdzie Ci nauczyæ siê
bardziej zaawansowanych poleceñ przesuwaj¹cych kursor.

Wiêkszoœæ poleceñ Emacsa akceptuje argument liczbowy; dla wiêkszoœci
poleceñ oznacza on liczbê powtórzeñ. Aby okreœliæ liczbê powtórzeñ
polecenia, powinieneœ je poprzedziæ naciœniêciem C-u a potem cyfr.
Jeœli masz na klawiaturze klawisz META (lub EDIT albo ALT), to
alternatywnym sposobem wprowadzenia argumentu liczbowego jest u¿ycie
tego klawisza i wciskanie cyfr argumentu. Radzimy jednak przyswoiæ
sobie metodê z klawiszem C-u, poniewa¿ dzia³a ona na wszystkich
terminalach.

Na przyk³ad C-u 8 C-f przesuwa kursor do przodu o osiem znaków.

>> Spróbuj u¿yæ C-n i C-p z argumentem liczbowym, by przesun¹æ kursor
   do jednej z linii w pobli¿u tego zdania za pomoc¹ tylko jednego
   polecenia.

Wiêkszoœæ poleceñ u¿ywa argumentu liczbowego jako liczby powtórzeñ.
Jest kilka poleceñ, które u¿ywaj¹ go w inny sposób. Do takich wyj¹tków
nale¿¹ C-v i M-v. Jeœli poda siê im argument, to przesuwaj¹ zawartoœæ
ekranu w górê lub w dó³ o podan¹ liczbê linii zamiast o tyle¿ ekranów.
Na przyk³ad C-u 4 C-v przewija ekran o 4 linie.

>> Spróbuj nacisn¹æ C-u 8 C-v.

To powinno by³o przewin¹æ ekran do góry o 8 linii. Jeœli chcia³byœ
przewin¹æ ekran w dó³, to powinieneœ podaæ argument przed poleceniem M-v.

Jeœli pracujesz w systemie z okienkowym trybem graficznym, jak X11
lub MS-Windows, to prawdopodobnie po lewej stronie okna Emacsa znajduje
siê prostok¹tny obszar nazywany po angielsku "scrollbar", a po polsku
suwakiem. Za jego pomoc¹ mo¿esz przewijaæ tekst, u¿ywaj¹c do tego myszy.

>> Spróbuj nacisn¹æ œrodkowy klawisz myszy u góry podœwietlonego
   obszaru na suwaku. To powinno przewin¹æ tekst do miejsca
   okreœlonego przez wysokoœæ, na której nacisn¹³eœ klawisz myszy.

>> Przesuñ mysz do miejsca oddalonego od górnego koñca suwaka o mniej
   wiêcej trzy linie i naciœnij lewy klawisz myszy kilka razy.


* GDY EMACS JEST ZABLOKOWANY
----------------------------

Jeœli Emacs przestaje odpowiadaæ na Twoje polecenia, to mo¿esz go
bezpiecznie zatrzymaæ, przyciskaj¹c C-g. Klawisza C-g mo¿esz te¿ u¿yæ do
przerwania polecenia, które zabiera zbyt wiele czasu.

Mo¿esz tak¿e u¿yæ C-g do anulowania argumentu liczbowego albo pocz¹tku
polecenia, którego nie zamierzasz dokoñczyæ.

>> Napisz C-u 100 jako argument liczbowy, po czym naciœnij C-g.
   Teraz naciœnij C-f. Powinno to przesun¹æ kursor zaledwie o
   jeden znak, poniewa¿ argument liczbowy anulowa³eœ za pomoc¹ C-g.

Za pomoc¹ klawisza C-g mo¿esz te¿ anulowaæ skutki omy³kowego
wciœniêcia klawisza <ESC>.


* ZABLOKOWANE POLECENIA
-----------------------

Pewne polecenia Emacsa s¹ „zablokowane” -- po to, by pocz¹tkuj¹cy
u¿ytkownicy nie mogli ich wywo³aæ przez przypadek.

Jeœli wywo³asz jedno z zablokowanych poleceñ, to Emacs wypisze komunikat
informuj¹cy o tym, co to za polecenie, i zapyta Ciê, czy istotnie chcesz
je wywo³aæ.

Jeœli naprawdê chcesz wywo³aæ to polecenie, to odpowiedz na pytanie,
naciskaj¹c spacjê. Jeœli nie chcesz wywo³aæ zablokowanego polecenia,
to na pytanie odpowiedz, naciskaj¹c n.

>> Napisz „C-x C-l” (co jest zablokowanym poleceniem) i odpowiedz n
   na zadane pytanie.


* OKNA
------

Emacs mo¿e mieæ otwartych kilka okien, z których ka¿de wyœwietla
w³asny tekst. Pojêcie „okna”, jeœli chodzi o Emacsa, nie odnosi
siê do osobnego okienka systemu okienkowego, lecz do pojedynczego
panelu wewn¹trz okienka systemowego. (Emacs mo¿e te¿ pracowaæ
na kilku oknach systemowych (X-oknach); w terminologii Emacsa
nazywaj¹ siê one ramkami. Opisane jest to poni¿ej.)

Na tym etapie lepiej jest siê nie zag³êbiaæ w techniki wykorzystuj¹ce
kilka okien. Powinieneœ jedynie wiedzieæ, w jaki sposób pozbyæ siê
nadmiaru okien, które mog¹ siê pojawiæ w wyniku wywo³ania Emacsowego
systemu pomocy albo niektórych poleceñ. Robi siê to w prosty sposób:

	C-x 1 Jedno okno (tzn. zlikwiduj wszystkie pozosta³e okna).

Kombinacja ta to klawisz Control-x, po którym wystêpuje cyfra 1.
Powiêksza ona okno, w którym jest kursor tak, by wype³ni³o ono ekran,
kasuj¹c zarazem pozosta³e okna Emacsa.

>> Przesuñ kursor do tej linii i naciœnij C-u 0 C-l.

(C-l, jak pamiêtasz odœwie¿a zawartoœæ ekranu. Jeœli temu poleceniu
poda siê argument liczbowy, to bêdzie to oznacza³o „odœwie¿ zawartoœæ
ekranu i umieœæ bie¿¹ca liniê o tyle linii od góry ekranu”. Tak wiêc,
C-u 0 C-1 oznacza „odœwie¿ ekran, umieszczaj¹c bie¿¹ca liniê na samej
górze”.)

>> Naciœnij Control-x 2
   Zauwa¿, ¿e okno siê kurczy, a jednoczeœnie pojawia siê nowe,
   wyœwietlaj¹ce ten sam tekst.

>> Naciœnij C-x 1, a nowe okno zniknie.


* WSTAWIANIE I USUWANIE
-----------------------

Jeœli chcesz wstawiæ nowy tekst, to po prostu go napisz. Znaki, które da
siê wyœwietliæ, takie jak A, 7, *, itd., Emacs traktuje jako tekst i
natychmiast wstawia do dotychczasowego tekstu. Aby wstawiæ znak nowej
linii, trzeba nacisn¹æ klawisz <Return> (na maszynach do pisania tak
oznacza³o siê znak powrotu karetki).

Ostatnio napisany znak mo¿esz skasowaæ, naciskaj¹c klawisz <Delback>.
Chodzi tu o klawisz, którego normalnie u¿ywasz do skasowania ostatnio
napisanego znaku. Na wiêkszoœci klawiatur wyró¿nia siê on wielkoœci¹,
le¿y nad klawiszem <Return> i jest oznaczony napisem "Delete", "Del"
albo "Backspace".

Jeœli masz na klawiaturze klawisz oznaczony "Backspace", to w³aœnie on
jest wspomnianym <Delback>. Oprócz niego mo¿e jeszcze wystêpowaæ
klawisz oznaczony s³owem "Delete", ale to nie on pe³ni rolê <Delback>.

Mówi¹c bardziej ogólnie, <Delback> usuwa znak bezpoœrednio
poprzedzaj¹cy bie¿¹c¹ pozycjê kursora.

>> SprawdŸ to teraz: wstaw kilka znaków, po czym usuñ je, kilka razy
   naciskaj¹c <Delback>. Nie martw siê, ¿e zmieniasz w ten sposób
   niniejszy plik, w istocie nie zmieniasz g³ównego pliku samouczka.
   Pracujesz teraz na jego kopii.

Gdy linia tekstu staje siê zbyt d³uga, by zmieœciæ siê w jednym
wierszu ekranu, to jest ona „kontynuowana” w wierszu nastêpnym.
Znak „backslash” („\”) (albo - jeœli pracujesz w okienkowym
trybie graficznym - zagiêta strza³ka) umieszczony na prawym marginesie
wskazuje, ¿e dana linia jest kontynuowana w nastêpnym wierszu ekranu.

>> Wpisuj jakiœ tekst tak d³ugo, a¿ dojdziesz do prawego marginesu, i
   potem nie przestawaj. Zauwa¿ysz, ¿e pojawi siê linia kontynuacji.

>> U¿yj klawisza <Delback>, by usun¹æ znaki tekstu, tak by linia znowu
   mieœci³a siê na ekranie; linia kontynuacji zniknie.

Znak nowej linii mo¿na skasowaæ tak jak ka¿dy inny znak. Usuniêcie znaku
nowej linii miêdzy dwiema liniami spowoduje ich po³¹czenie. Jeœli powsta³a
w wyniku tego linia tekstu jest zbyt d³uga, by zmieœciæ siê na szerokoœæ
ekranu, to zostanie wyœwietlona z lini¹ kontynuacji.

>> Przesuñ kursor na pocz¹tek linii i naciœnij <Delback>. Bie¿¹ca
   linia zostanie po³¹czona z poprzedni¹.

>> Naciœnij <Return>, by z powrotem wstawiæ znak nowej linii, który
   skasowa³eœ.

Jak ju¿ wiesz, wiêkszoœæ poleceñ Emacsa mo¿na wywo³aæ z parametrem
liczby powtórzeñ; dotyczy to tak¿e znaków tekstu. Argument liczbowy
powoduje wstawienie znaku odpowiadaj¹c¹ mu liczbê razy.

>> Wypróbuj to teraz -- naciœnij C-u 8 *, a uzyskasz ********.

Nauczy³eœ siê ju¿ wiêkszej czêœci podstawowych sposobów pisania oraz
poprawiania b³êdów. W Emacsie mo¿esz usuwaæ równie¿ ca³e s³owa lub
linie. Oto podsumowanie operacji usuwania znaków:

	<Delback> usuñ znak bezpoœrednio przed kursorem
	C-d usuñ znak bezpoœrednio za kursorem

	M-<Delback> wytnij s³owo bezpoœrednio przed kursorem
	M-d wytnij s³owo bezpoœrednio za kursorem

	C-k wytnij zawartoœæ linii od kursora do jej koñca
	M-k wytnij wszystkie znaki od kursora do koñca zdania

Warto zauwa¿yæ, ¿e stosunek <Delete> i C-d do M-<Delete> i M-d
rozszerza analogiê wystêpuj¹c¹ w zestawieniu C-f i M-f (<Delete> tak
naprawdê nie jest znakiem steruj¹cym, ale nie jest to tutaj
istotne). C-k i M-k s¹ podobne do C-e i M-e w tym sensie, ¿e linie s¹
odpowiednikami zdañ.


Oto metoda wycinania czêœci tekstu. Umieœæ kursor na pocz¹tku fragmentu,
który chcesz wyci¹æ, i naciœnij C-@ lub C-SPC (SPC-spacja). Teraz przejdŸ
na drugi koniec wybranego fragmentu i naciœnij C-w. To wytnie ca³y tekst
zawarty miêdzy punktami pocz¹tkowym i koñcowym.

>> Przesuñ kursor na literê O na pocz¹tku poprzedniego paragrafu.

>> Naciœnij C-SPC. Emacs wyœwietli "Mark set" (znacznik ustawiony)
   na dole ekranu.

>> Przesuñ kursor do litery o w s³owie „kursor” w drugim zdaniu.

>> Naciœnij C-w. Ta komenda wytnie ca³y fragment zaczynaj¹cy siê od O,
   a koñcz¹cy tu¿ przed o.

Gdy usuwasz wiêcej ni¿ jeden znak naraz, Emacs zachowuje usuniêty
tekst po to, by móg³ go z powrotem gdzieœ wstawiæ. Wstawianie
usuniêtego tekstu nazywa siê „wklejaniem”. Usuniêty tekst
mo¿esz wkleiæ zarówno w to samo miejsce, z którego zosta³ usuniêty,
b¹dŸ te¿ w inne miejsca. Ten sam tekst mo¿esz wkleiæ wielokrotnie,
w celu uzyskania wielu kopii. Poleceniem wklejenia tekstu jest C-y.

Zauwa¿ ró¿nicê miêdzy „wycinaniem” i „usuwaniem”, polegaj¹c¹ na tym,
¿e rzeczy wyciête mo¿na na nowo wklejaæ, usuniêtych natomiast wklejaæ nie
mo¿na. Na ogó³ polecenia Emacsa, które kasuj¹ du¿o tekstu, zachowuj¹ go,
podczas gdy polecenia, które po prostu kasuj¹ jeden znak albo puste
linie lub odstêpy, skasowanego tekstu nie zachowuj¹.

>> Przesuñ kursor na pocz¹tek linii, która nie jest pusta. Naciœnij
   C-k, by wyci¹æ tekst z tej linii.

>> Naciœnij C-k jeszcze raz. Zauwa¿, ¿e wycina to znak nowej linii,
   który znajduje siê za ta lini¹.

Zwróæ uwagê, ¿e pojedyncze C-k wycina zawartoœæ linii, a powtórne C-k
wycina sam¹ liniê, tak ¿e pozosta³e linie przesuwaj¹ siê do góry. C-k
traktuje argument liczbowy w sposób specjalny: wycina ono tyle linii,
ile wynosi wartoœæ argumentu, ORAZ ich zawartoœæ. To nie jest jedynie
powtórzenie kilka razy C-k. C-u 2 C-k wycina dwie linie wraz z ich
znakami nowej linii; dwukrotne naciœniecie C-k nie zrobi³oby tego.

By odzyskaæ ostatnio wyciêty tekst i wstawiæ go w miejsce kursora,
naciœnij C-y.

>> Twoja kolej. Naciœnij C-y, by z powrotem wstawiæ tekst.

Zwróæ uwagê, ¿e jeœli naciœniesz C-k kilka razy z rzêdu, to ca³y wyciêty
tekst zostanie zachowywany w jednym kawa³ku, tak ¿e pojedyncze C-y wklei
wszystkie linie.

>> Naciœnij C-k kilka razy.

A by odzyskaæ ten wyciêty tekst...

>> ...naciœnij C-y. Przesuñ potem kursor o kilka linii w dó³ i
   naciœnij C-y jeszcze raz. Widzisz, ¿e wstawia to ten sam tekst.

Co zrobiæ, jeœli chcesz wstawiæ tekst, który wczeœniej wyci¹³eœ,
a potem wycinasz coœ innego? C-y wstawia tekst ostatnio wyciêty.
Poprzedni fragment nie jest jednak stracony. Mo¿esz do niego wróciæ,
u¿ywaj¹c polecenia M-y. Naciskaj¹c C-y, wstawiasz tekst ostatnio
wyciêty, a naciskaj¹c M-y, zastêpujesz ten tekst wyciêtym uprzednio.
Dalsze naciskanie M-y przywo³uje coraz wczeœniejsze fragmenty tekstu.
Gdy dojdziesz do tekstu, którego szuka³eœ, po prostu kontynuuj edycjê
tekstu, pozostawiaj¹c wklejony tekst tam, gdzie siê znajduje.

Naciskaj¹c M-y wystarczaj¹co wiele razy, dojdziesz do punktu,
z którego wystartowa³eœ (czyli tekstu wyciêtego ostatnio).

>> Wytnij jak¹œ liniê, zmieñ pozycjê kursora i wytnij inn¹. Naciœnij
   potem C-y, by wstawiæ drug¹ z wyciêtych linii. Potem naciœnij M-y
   i linia ta zostanie zast¹piona przez t¹ pierwsz¹. Naciœnij M-y
   jeszcze kilka razy, by zobaczyæ, co siê dzieje. Powtarzaj to a¿
   do ponownego pojawienia siê drugiej z linii. Mo¿esz te¿ wypróbowaæ,
   co siê stanie, gdy polecenie M-y poprzedzisz argumentem dodatnim
   albo ujemnym.


* COFNIJ
--------

Jeœli wprowadzisz zmiany do tekstu, a potem dojdziesz do wniosku, ¿e
to by³a pomy³ka, to mo¿esz cofn¹æ zmiany, wydaj¹c polecenie „cofnij”
(ang. undo), C-x u.

C-x u cofa zmiany wprowadzone przez jedno polecenie; jeœli powtórzysz
C-x u kilka razy z rzêdu, to ka¿de powtórzenie cofa kolejne polecenie.

Od tej regu³y s¹ dwa wyj¹tki: polecenia, które nie zmieniaj¹ tekstu nie
licz¹ siê jako polecenia, które mo¿na wycofaæ (dotyczy to zarówno
przesuniêæ kursora, jak i przewijania tekstu), oraz znaki wstawiane do
tekstu (np. litery) ³¹czone s¹ w grupy do 20. (Redukuje to liczbê
naciœniêæ C-x u, które musia³byœ wykonaæ, by wycofaæ siê z niechcianych
zmian.)

>> Wytnij tê liniê za pomoc¹ C-k, a potem naciœnij C-x u; linia
   powinna siê pojawiæ ponownie.

C-_ jest innym sposobem wywo³ania polecenia "cofnij"; dzia³a to
dok³adnie tak samo jak C-x u, jest jednak ³atwiejsze do naciœniêcia
kilka razy z rzêdu. Wad¹ kombinacji C-_ jest to, ¿e nie jest oczywiste
w jaki sposób j¹ uzyskaæ na niektórych klawiaturach. To w³aœnie dlatego
dostêpna jest te¿ kombinacja C-x u. Na niektórych terminalach mo¿esz
nacisn¹æ C-_ poprzez przytrzymanie Ctrl i naciœniêcie /.

Argument liczbowy podany przed C-_ lub C-x u okreœla liczbê powtórzeñ
tego polecenia.


* PLIKI
-------

Aby edytowany przez Ciebie tekst zosta³ na trwa³e zachowany, musisz
umieœciæ go w pliku. Jeœli tego nie zrobisz, to tekst zniknie, gdy
zamkniêty zostanie Emacs, za pomoc¹ którego go edytowa³eœ. Aby zachowaæ
tekst w pliku, najpierw musisz ten plik „znaleŸæ”, i to zanim
zaczniesz wprowadzaæ tekst. Czynnoœæ znajdowania pliku (ang. "file
finding") bywa te¿ nazywana „odwiedzaniem pliku” (ang. "file
visiting").

Odwiedzanie pliku w Emacsie powoduje wyœwietlenie jego zawartoœci.
Bardzo czêsto jest to pocz¹tek edycji pliku. Jednak¿e zmiany, które
wprowadzasz do pliku, nie s¹ w nim utrwalone, zanim go nie „zachowasz”
(ang. save). Ma to zapobiec pozostawieniu w systemie pliku, który zosta³
zmieniony tylko w po³owie, a tego chcesz unikn¹æ. Gdy zachowujesz
zmieniony plik, Emacs zostawia orygina³ (pod inna nazw¹) na wypadek,
gdybyœ doszed³ do wniosku, ¿e wprowadzone zmiany by³y b³êdne.

Jeœli popatrzysz na dó³ ekranu, to zauwa¿ysz liniê, która zaczyna siê
i koñczy myœlnikami, a zawiera tekst „TUTORIAL”. W tej
czêœci ekranu zawsze mo¿esz znaleŸæ nazwê pliku, który w³aœnie
odwiedzasz. W tej chwili odwiedzasz plik o nazwie TUTORIAL, który
jest Twoj¹ w³asn¹ kopi¹ samouczka Emacsa. Obojêtnie, który plik
odwiedzisz, w³aœnie w tym miejscu pojawi siê jego nazwa.

Polecenia s³u¿¹ce do odwiedzania i zachowywania plików ró¿ni¹ siê
od innych poleceñ, które ju¿ pozna³eœ, tym, ¿e sk³adaj¹ siê z dwóch
znaków. Obydwa zaczynaj¹ siê od znaku Control-x. Jest mnóstwo
poleceñ, które zaczynaj¹ siê od tego w³aœnie znaku; wiele z nich
dotyczy plików, buforów oraz rzeczy z nimi zwi¹zanych. Polecenia
te maj¹ d³ugoœæ dwóch, trzech lub czterech znaków.

Kolejn¹ nowoœci¹ odnoœnie polecenia odwiedzania pliku jest to, ¿e
musisz mu podaæ nazwê pliku, który chcesz znaleŸæ. Mówimy o tym, ¿e
polecenie „czyta argument z terminala” (w tym wypadku argument jest
nazw¹ pliku). Po wpisaniu polecenia

	C-x C-f znajdŸ plik (ang. find a file)

Emacs poprosi Ciê o wpisanie nazwy pliku. Pojawia siê ona w dolnej linii
ekranu. Gdy ta linia jest u¿ywana do wprowadzania tego typu danych,
nazywa siê j¹ „minibuforem” (ang. "minibuffer"). Do edycji nazwy pliku
w minibuforze mo¿esz u¿ywaæ zwyk³ych poleceñ Emacsa.

Wprowadzanie nazwy pliku (lub jakichkolwiek innych danych w
minibuforze) mo¿na anulowaæ klawiszem C-g.

>> Naciœnij C-x C-f, po czym naciœnij C-g. Na skutek tego zniknie
   minibufor oraz przerwane zostanie wykonanie polecenia C-x C-f, które
   tego minibufora u¿ywa³o. W rezultacie nie odwiedzisz ¿adnego pliku.

Gdy skoñczysz wpisywaæ nazwê pliku, naciœnij <Return>. Wówczas
polecenie C-x C-f zabierze siê do roboty i znajdzie plik, który
wybra³eœ. Z chwil¹ zakoñczenia wykonywania polecenia C-x C-f
zniknie te¿ minibufor.

Zawartoœæ znalezionego pliku po chwili pojawia siê na ekranie
i mo¿esz j¹ edytowaæ. Gdy chcesz zachowaæ zmiany, by je utrwaliæ,
wydaj polecenie

	C-x C-s zachowaj plik (ang. save).

Kopiuje to tekst z Emacsa do pliku. Za pierwszym razem, gdy to
robisz, Emacs zmienia nazwê oryginalnego pliku, dodaj¹c na
koñcu jego nazwy znak ~. W ten sposób powstaje zapasowa kopia
oryginalnego pliku.

Gdy zachowywanie pliku siê koñczy, Emacs wypisuje jego nazwê u do³u
ekranu. Pliki powinieneœ zachowywaæ stosunkowo czêsto, aby nie straciæ
za du¿o w wypadku za³amania systemu.

>> Naciœnij C-x C-s, by zachowaæ dla siebie kopiê samouczka. Emacs
   powinien wypisaæ "Wrote ...TUTORIAL" na dole ekranu.

Odwiedziæ w celu edycji lub odczytu mo¿esz plik istniej¹cy ju¿ w
systemie. Mo¿esz te¿ odwiedziæ plik, którego jeszcze nie ma w systemie i
w³aœnie w taki sposób tworzy siê w Emacsie nowe pliki. Gdy poleceniem
C-x C-f odwiedzisz plik o nazwie nieistniej¹cej w systemie, wówczas
Emacs wyœwietli puste miejsce, do którego bêdziesz móg³ zacz¹æ wpisywaæ
tekst. Gdy za¿¹dasz zachowania wpisanego tekstu, Emacs utworzy w
systemie plik z tym tekstem. Od tego momentu mo¿esz uwa¿aæ, ¿e edytujesz
plik ju¿ istniej¹cy.


* BUFORY
--------

Jeœli za pomoc¹ C-x C-f odwiedzisz inny plik, to plik odwiedzony
poprzednio pozostanie w Emacsie. Mo¿esz siê na niego prze³¹czyæ,
odwiedzaj¹c go jeszcze raz za pomoc¹ C-x C-f. W ten sposób mo¿esz
mieæ w Emacsie odwiedzonych jednoczeœnie wiele plików.

>> Utwórz plik o nazwie "foo" za pomoc¹ C-x C-f foo <Return>.
