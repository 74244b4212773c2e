Prvo berilo za Emacs. Pogoji uporabe in razširjanja so navedeni na koncu.

Ukazi v Emacsu v splošnem vkljuèujejo tipki CONTROL (vèasih oznaèeni
CTRL ali CTL) in META (vèasih oznaèena EDIT ali ALT). Namesto, da bi ju
vedno izpisali s celim imenom, bomo uporabili naslednji okrajšavi:

 C-<znak> pomeni, da moramo držati pritisnjeno tipko CONTROL, ko
 	  vtipkamo <znak>. Oznaka C-f tako pomeni: držimo pritisnjeno
 	  tipko CONTROL in pritisnemo tipko f.
 M-<znak> pomeni, da moramo držati pritisnjeno tipko META, EDIT ali
 	  ALT, ko vtipkamo <znak>. Èe na tipkovnici ni tipk META, EDIT
 	  ali ALT, pritisnemo tipko ESC, jo spustimo in zatem
 	  pritisnemo tipko <chr>. Tipko ESC bomo oznaèevali z <ESC>.

Pomembno: Emacs zapustimo z ukazom C-x C-c (dva znaka).
Delno vnešen ukaz prekinete s C-g.
V uèbeniku so vaje, s katerimi preskusite nove ukaze. Oznaèujeta jih
znaka »>>« ob levem robu. Zgled:
<<Blank lines inserted here by startup of help-with-tutorial>>
[Sredina strani je iz didaktiènih razlogov prazna. Besedilo se nadaljuje spodaj]
>> Vtipkajte zdaj ukaz C-v (View next screen, Prikaži naslednji zaslon),
	da se premaknete na naslednji zaslon (kar poskusite, pritisnite
	hkrati tipko CONTROL in V). Od zdaj naprej boste morali to
	napraviti sami vsakiè, ko pridete do konca zaslona.

Ste opazili, da sta se dve vrstici s prejšnjega zaslona ponovili? Ta
kontinuiteta olajša branje pri skakanju s strani na stran.

Prva stvar, ki si jo morate zapomniti, je, kako se premikate po
datoteki. Zdaj že veste, da se premaknete za cel zaslon naprej z
ukazom C-v. Za cel zaslon nazaj pa se premaknete z ukazom M-v
(pritisnite tipko META in jo držite ter pritisnite tipko v, ali pa
pritisnite in spustite <ESC> ter zatem pritisnite tipko v, èe tipke
META, EDIT ali ALT na vaši tipkovnici ni).

>>  Nekajkrat pritisnite M-v in C-v, da vidite, kako ukaza delujeta.


* povzetek
----------

Za pregled celega zaslona besedila so uporabni naslednji ukazi:

	C-v	Premik se za cel zaslon naprej
	M-v	Premik se za cel zaslon nazaj
	C-l	Cel zaslon premaknemo tako, da je zdaj po vertikali
		 osredninjen okoli besedila, kjer se nahaja kazalèek
		 (znak v C-l je èrka L, ne števka 1)

>> Poišèite kazalèek na zaslonu in si zapomnite besedilo okoli njega.
   Zatem vtipkajte C-l. Ponovno poišèite kazalèek. Opazili boste, da
   je besedilo okoli njega ostalo isto, vendar se je pomaknilo na sredo
   zaslona. Èe še enkrat pritisnite C-l, se bo ta vrstica pomaknila na
   vrh zaslona.  Pritisnite C-l še enkrat, in vrstica se bo pomaknila
   na dno zaslona.

Za premikanje za cel zaslon naprej ali nazaj lahko tipkovnicah, ki
imajo ti tipki, uporabljate tudi PageUp in PageDown. Opisan postopek s
C-v in M-v pa deluje povsod.


* PREMIKANJE KAZALÈKA
---------------------

Premiki za celo stran naprej in nazaj so sicer uporabni, ampak kako pa
pridemo do izbranega mesta na zaslonu?

Naèinov je veè. Najosnovnejši je uporaba ukazov C-p, C-b, C-f in
C-n. Ti po vrsti premaknejo kazalèek v prejšnjo vrstico, znak nazaj,
znak naprej, in v naslednjo vrstico. Ti štirje ukazi so enakovredni
kurzorskim tipkam:

			  prejšnja vrstica, C-p
				  :
				  :
       nazaj, C-b .... trenutni položaj kazalèka .... naprej, C-f
				  :
				  :
			  naslednja vrstica, C-n

>> S pritiski na C-n ali C-p premaknite kazalèek v sredinsko vrstico
   na diagramu zgoraj. Zatem pritisnite C-l. S tem diagram postavite na
   sredino zaslona.

V anglešèini ima izbor tipk nazoren pomen. P kot »previous«
(prejšnji), N kot »next« (naslednji), B kot »backward« (nazaj) in F
kot »forward« (naprej). Te osnovne ukaze za premikanje kazalèka boste
uporabljali ves èas.

>> Nekajkrat pritisnite C-n, da pride kazalèek do te vrstice.

>> Z nekaj C-f se pomaknite na desno na sredo vrstice, nato pa nekajkrat
   pritisnite C-p. Opazujte, kaj se dogaja s kazalèkom na sredini
   vrstice.

Vsaka vrstice v besedilu je zakljuèena z znakom za novo vrstico
(angl. Newline). Ta loèuje vrstico v besedilu od naslednje. (Tudi
zadnja vrstica v datoteki je po navadi zakljuèena z znakom za novo
vrstico, èeprav Emacs tega ne zahteva.)

>> Poskusite ukaz C-b, ko je kazalèek na zaèetku vrstice. Kazalèek se
   mora premakniti na konec prejšnje vrstice. To je zato, ker se je
   ravnokar premaknil prek znaka za konec vrstice.

Ukaz C-f premika kazalèek prek znaka za novo vrstico enako kot C-b.

>> Poskusite še nekajkrat pritisniti C-b, da dobite obèutek za
   premikanje kazalèka. Potem nekajkrat poskusite C-f, da pridete do konca
   vrstice. Še enkrat pritisnite C-f, da skoèite v naslednjo vrstico.

Ko s kazalèkom dosežete zgornji ali spodnji rob zaslona, se besedilo
toliko premakne, da kazalèek ostane na zaslonu. V anglešèini se temu
pravi »scrolling«. To omogoèa, da lahko premaknemo kazalèek na
katerokoli mesto v besedilu, a vseeno ostanemo na zaslonu.

>> Poskusite kazalèek pripeljati s C-n èisto do dna zaslona in si oglejte,
   kaj se zgodi.

Èe se vam zdi premikanje po en znak prepoèasno, se lahko premikate za
celo besedo. M-f (META-f) premakne kazalèek za eno besedo naprej, M-b
pa za besedo nazaj.

>> Poskusite nekajkrat M-f in M-b.

Èe je kazalèek sredi besede, ga M-f prestavi na konec besede. Èe je v
belini med besedami, ga M-f premakne na konec naslednje besede. M-b
deluje podobno, a v nasprotni smeri.

>> Nekajkrat poskusite M-f in M-b, vmes pa še nekaj C-f in
   C-b. Opazujte uèinke M-f in M-b, ko je kazalèek sredi besede ali
   med besedami.

Ste opazili paralelo med C-f in C-b na eni strani ter M-f in M-b na
drugi? V Emacsu se dostikrat ukazi Meta nanašajo na operacije nad
enotami jezika (besede, stavki, odstavki), medtem ko se ukazi Control
nanašajo na operacije, neodvisne od zvrsti besedila (znaki, vrstice
ipd.).

Podobna zveza je tudi med vrsticami in stavki: ukaza C-a in C-e
premakneta kazalèek na zaèetek oz. konec vrstice, M-a in M-e pa na
zaèetek oz. konec stavka.

>> Poskusite nekaj ukazov C-a, potem pa nekaj ukazov C-e.
   Poskusite nekaj ukazov M-a, potem pa nekaj ukazov M-e.

Ste opazili, da ponovljeni C-a ne napravijo niè, ponovljeni M-a pa se
premikajo naprej? Èeprav se ne obnašata enako, pa je vendar obnašanje
enega in drugega po svoje naravno.

Položaju kazalèka na zaslonu pravimo tudi »point«, toèka.
Parafrazirano: kazalèek kaže na zaslonu, kje je toèka v besedilu.

Povzetek preprostih ukazov za premikanje kazalèka, vkljuèno s premiki
po besedo in stavek:

	C-f	Premik za znak naprej
	C-b	Premik za znak nazaj

	M-f	Premik za besedo naprej
	M-b	Premik za besedo nazaj

	C-n	Premik v naslednjo vrstico
	C-p	Premik v prejšnjo vrstico

	C-a	Premik na zaèetek vrstice
	C-e	Premik na konec vrstice

	M-a	Premik na zaèetek stavka
	M-e	Premik na konec stavka

>> Za vajo nekajkrat poskusite vsakega od teh ukazov.
   To so najpogosteje uporabljani ukazi.

Še dva pomembna ukaza za premikanje kazalèka sta M-< (META-manjši od),
ki ga premakne na zaèetek datoteke, in M-> (META-veèji od), ki ga
premakne na konec datoteke.

Na ameriških tipkovnicah najdete znak < nad vejico in morate
pritisniti tipko Shift, da pridete do njega. Z ukazom M-< je enako -
prav tako morate pritisniti tipko Shift, sicer moste izvedli drug
ukaz, Meta-vejica. Na naših tipkovnicah sta oba znaka na isti tipko,
in za ukaz M-> morate pritisniti še tipko Shift.

>> Poskusite zdaj M-<, skok na zaèetek tega uèbenika.
   Potem se vrnite nazaj z zaporednimi C-v.

>> Poskusite zdaj M->, skok na konec tega uèbenika.
   Potem se vrnite nazaj z zaporednimi M-v.

Èe ima vaša tipkovnica kurzorske tipke, lahko premikate kazalèek po
zaslonu tudi z njimi. Vseeno priporoèamo, da se privadite ukazov C-b,
C-f, C-n in C-p, in to iz treh razlogov. Prviè, delujejo na èisto vseh
terminalih. Drugiè, z nekaj prakse v Emacsu boste opazili, da je
tipkanje ukazov s CONTROL hitrejše od tipkanja s kurzorskimi tipkami, ker
ni treba ves èas premikati desnice s tipkovnice na kurzorske tipke in
nazaj. In tretjiè, ko se enkrat navadite teh ukazov s CONTROL, se boste
enostavneje nauèili tudi bolj zapletenih ukazov za premikanje kazalèka.

Veèini ukazov v Emacsu lahko podamo številèni argument; najveèkrat ta
pove, kolikokrat zapovrstjo naj se ukaz izvede. Veèkratno ponovitev
ukaza izvedemo tako, da najprej vtipkamo C-u, zatem število,
kolikokrat naj se ukaz ponovi, in nazadnje željeni ukaz. Èe ima vaša
tipkovnica tipko META (ali EDIT ali ALT), lahko izpustite ukaz C-u in
namesto tega vtipkate število ponovitev, medtem ko držite pritisnjeno
tipko META. Druga metoda je sicer krajša, priporoèamo pa prvo, ker
deluje na vseh terminalih. Takšen številèni argument je »prefiksni«
argument, ker vnesemo argument pred ukazom, na katerega se nanaša.

Zgled: C-u 8 C-f premakne kazalèek za osem znakov naprej.

>> Poskusite s primernim argumentom za število ponovitev ukaza
   C-n ali C-p priti èim bliže tej vrstici v enem samem skoku.

Veèina ukazov, ne pa vsi, uporablja številèni argument kot število
ponovitev ukaza. Nekateri ukazi - nobeden od tistih, ki smo si jih
ogledali do zdaj - ga uporabljajo kot stikalo: s podanim prefiksnim
argumentom napravi ukaz nekaj drugega kot obièajno.

Ukaza C-v in M-v sta tudi izjemi, a drugaèni. Èe jima podamo argument,
premakneta zaslon za navedeno število vrstic, ne pa zaslonov. Ukaz C-u
8 C-v, na primer, premakne zaslon navzgor za 8 vrstic.

>> Poskusite zdaj C-u 8 C-v

To bi moralo zaslon premakniti navzgor za osem vrstic. Èe bi ga radi
premaknili nazaj, poskusite M-v z istim argumentom.

Èe uporabljate grafièni vmesnik, denimo X ali MS Windows, imate
verjetno ob robu Emacsovega okna pokonèno pravokotno ploskev,
imenovano drsnik. Pogled na besedilo lahko premikate tudi tako, da z
miško kliknete na drsnik.


* ÈE SE EMACS PRENEHA ODZIVATI
------------------------------

Èe se Emacs preneha odzivati na vaše ukaze, ga lahko varno prekinete z
ukazom C-g. Z njim lahko prekinete ukaze, za katere bi trajalo
predolgo, da bi se izvedli.

Isti ukaz, C-g, lahko uporabite tudi, da preklièete številèni
argument, ali pa zaèetek ukaza, ki ga ne želite izvesti.

>> Vtipkajte C-u 100, s èimer ste izbrali številèni argument 100,
   zatem pa vtipkajte C-g. Vtipkajte zdaj C-f. Kazalèek se je
   premaknil le za en znak, ker ste številèni argument vmes preklicali
   s C-g.

Tudi èe ste po nesreèi vtipkali <ESC>, se ga lahko znebite s C-g.


* ONEMOGOÈENI UKAZI
-------------------

Nekaj ukazov v Emacsu je namenoma »onemogoèenih«, da bi jih
zaèetniki ne izvedli po nesreèi.

Èe vtipkate tak onemogoèen ukaz, se bo na zaslonu pojavilo novo okno z
obvestilom, kateri ukaz ste skušali izvesti, in vas vprašalo, èe ga
res želite izvesti.

Èe v resnici želite poskusiti ukaz, pritisnite preslednico kot odgovor
na vprašanje. Normalno verjetno ukaza ne želite izvesti, zato na
vprašanje odgovorite z »n«.

>> Vtipkajte C-x C-l (ki je onemogoèen ukaz),
   zatem na vprašanje odgovorite n.


* OKNA
------

Emacs lahko prikaže veè »oken« in v vsakem svoje besedilo. Kasneje
bomo razložili, kako uporabljamo veè oken hkrati. Zaenkrat bomo
povedali le, kako se znebite dodatnih oken, ki jih lahko odpre
vgrajena pomoè ali pa izpis kakšnega drugega programa. Preprosto je:

	C-x 1   Eno okno (torej, zaprimo vsa ostala).

To je CONTROL-x, ki mu sledi števka 1. Ukaz C-x 1 raztegne èez cel
zaslon okno, v katerem se nahaja kazalèek, ostala pa zapre.

>> Premaknite kazalèek do te vrstice in vtipkajte C-u 0 C-l
>> Vtipkajte C-h k C-f.
   Vidite, kako se je to okno skrèilo in odstopilo prostor oknu,
   ki pojasnjuje ukaz C-f?

>> Vtipkajte C-x 1 in spodnje okno se bo zaprlo.

Za razliko od ukazov, ki smo se jih nauèili do zdaj, je ta ukaz
sestavljen iz dveh znakov. Zaène se z znakom CONTROL-x. Cela vrsta
ukazov se zaène enako, in mnogi od njih zadevajo delo z datotekami,
delovnimi podroèji in podobnim. Vsem tem ukazom je skupno, da se
zaènejo s CONTROL-x, ki mu sledi še en, dva ali trije znaki.


* VRIVANJE IN BRISANJE
----------------------

Èe želite v obstojeèe besedilo vriniti novo, preprosto premaknite
kazalèek na želeno mesto in zaènite tipkati. Vidne znake, na primer A,
7, * in podobno, Emacs vrine takoj, ko jih vtipkate. S pritiskom na
tipko <Return> (ali <Enter>) vrinete znak za skok v novo vrstico.

Zadnji vtipkani znak lahko izbrišete s pritiskom na tipko <DEL>. Ta
tipka je na tipkovnici obièajno oznaèena z »Backspace« - skratka, to
je ista tipka, ki jo tudi v drugih programih uporabljate za brisanje
nazadnje natipkanega znaka.

Najverjetneje imate na tipkovnici še tipko »Delete«. Naj vas to ne
zmede - z <DEL> mislimo tipko »Backspace«.

>> Poskusite zdaj! Vtipkajte zdaj nekaj znakov in jih zatem s tipko
   <DEL> pobrišite. Niè naj vas ne skrbi, èe se je ta vrstica
   spremenila. Izvirnika tega uèbenika ne boste pokvarili -- tole je
   samo vaša osebna delovna kopija.

Ko vrstica postane predolga za zaslon, se »nadaljuje« v naslednji
vrstici na zaslonu. Èe uporabljate grafièno okolje, boste opazili
zaviti pušèici ob levem in desnem robu, ki oznaèujeta vrstico, ki se
nadaljuje v naslednji zaslonski vrstici. Èe uporabljate terminalski
vmesnik, je vrstica, ki se nadaljuje v naslednji zaslonski vrstici,
oznaèena z obrnjeno poševnico (znak »\«) v skrajnem desnem stolpcu.

>> Zdaj zaènite tipkati besedilo, dokler ne dosežete desnega roba, in
   še naprej. Opazili boste, da se pojavi znak za nadaljevanje.

>> S tipko <DEL> pobrišite toliko znakov, da vrstica ne sega
   veè èez širino zaslona. Znak za nadaljevanje v naslednji
   vrstici je izginil.

Znak za novo vrstico lahko pobrišemo enako kot vsak drug znak. S tem,
ko pobrišemo znak za novo vrstico, združimo vrstici v eno samo.  Èe bo
nova vrstica predolga, da bi cela prišla na zaslon, bo razdeljena v
veè zaslonskih vrstic.

>> Premaknite kazalèek na zaèetek vrstice in pritisnite <DEL>. To
   združi vrstico s prejšnjo.

>> Pritisnite <Return>. S tem ste ponovno vrinili znak za skok v novo
   vrstico, ki ste ga malo prej zbrisali.

Spomnimo se, da lahko za veèino ukazov v Emacsu doloèimo, naj se
izvedejo veèkrat zaporedoma; to vkljuèuje tudi vnos teksta. Ponovitev
obièajnega znaka ga veèkrat vrine v besedilo.

>> Poskusite zdaj tole: da vnesete osem zvezdic, vtipkajte C-u 8 *

Zdaj ste se nauèili najpreprostejši naèin, da v Emacsu nekaj natipkate
in popravite. Brišete lahko tudi besede ali vrstice. Tu je povzetek
ukazov za brisanje:

	<DEL>        pobriše znak tik pred kazalèkom (levo od
	             oznake za kazalèek)
	C-d   	     pobriše znak tik za kazalèkom (»pod« oznako
		     za kazalèek)

	M-<DEL>      pobriše besedo tik pred kazalèkom
	M-d	     pobriše besedo tik za kazalèkom

	C-k          zavrže besedilo desno od kazalèka do konca vrstice
	M-k          zavrže besedilo od položaja kazalèka do konca stavka

Èrka »d« je iz angleške besede »delete« (pobrisati), èrka »k« pa iz
besede »kill« (pobiti). Ste opazili, da <DEL> in C-d na eni, ter
M-<DEL> in M-d na drugi strani nadaljujeta paralelo, ki sta jo zaèela
C-f in M-f (<DEL> pravzaprav ni kontrolni znak, kar pa naj nas ne
moti).  C-k in M-k sta v enakem sorodu s C-e in M-e: prvi deluje na
vrstice, drugi na stavke.

Obstaja tudi splošen postopek za brisanje kateregakoli dela delovnega
podroèja. Kazalèek postavimo na en konec podroèja, ki ga želimo
izbrisati, in pritisnemo C-@ ali C-<SPC> (<SPC> je preslednica).
Katerikoli od obeh ukazov deluje. Premaknite kazalèek na drug konec
podroèja, ki ga želite izbrisati. Med premikanjem Emacs z barvo
oznaèuje podroèje med kazalèkom in mestom, kjer ste pritisnili
C-<SPC>. Konèno pritisnite C-w. S tem ste zavrgli vse besedilo med
obema mejama.

>> Premaknite kazalèek na èrko O, s katero se zaèenja prejšnji
   odstavek.
>> Vtipkajte C-SPC. Emacs prikaže sporoèilo »Mark set« (slov. »oznaka
   postavljena«) na dnu ekrana.
>> Premaknite kazalèek na èrko V v »postavimo« v drugi vrstici istega
   odstavka.
>> Vtipkajte C-w. S tem zavržemo vse besedilo zaèenši z O in vse do
   èrke V.

Razlika med tem, èe zavržete cel odstavek besedila (angl. »kill«,
pobiti) ali pa èe pobrišete znak (angl. »delete«), je ta, da lahko
prvega povrnete - na katerokoli mesto v besedilu - z ukazom C-y,
drugega pa ne (seveda pa lahko preklièete brisanje - glejte nižje). Na
splošno ukazi, ki lahko povzroèijo veliko škode (pobrišejo veliko
besedila), shranijo pobrisano besedilo; tisti, ki pobrišejo samo
posamezni znak, ali samo prazne vrstice in presledke, pa ne.

>> Postavite kazalèek na zaèetek neprazne vrstice. Pritisnite C-k, da
   pobrišete vsebino vrstice.
>> Še enkrat pritisnite C-k. To pobriše še znak za novo vrstico.

Ste opazili, da prvi C-k pobriše vsebino vrstice, naslednji C-k pa še
vrstici samo, s èimer se vse besedilo pod bivšo vrstico premakne za
eno vrstico navzgor? Ukaz C-k obravnava številèni argument malo
drugaèe: pobriše toliko in toliko vrstic z vsebinami vred. To ni zgolj
ponovitev. C-u 2 C-k pobriše dve polni vrstici besedila, kar je nekaj
drugega, kot èe dvakrat vtipkate C-k.

Besedilo, ki ste ga prej pobili, lahko povrnete (angl. »yank« -
potegniti). Predstavljajte si, kot da potegnete nazaj nekaj, kar vam
je nekdo odnesel. Pobito besedilo lahko potegnete nazaj na isti ali pa
na kakšen drug kraj v besedilu, ali pa celo v kaki drugi datoteki.
Isto besedilo lahko veèkrat potegnete nazaj, tako da je v delovnem
podroèju poveèterjeno. Nekateri drugi urejevalniki uporabljajo namesto
»kill« in »yank« izraza »cut« in »paste« (glejte glosar v priroèniku
za Emacs).

Ukaz za vraèanje pobitega besedila je C-y.

>> Poskusite z ukazom C-y povrniti pobrisano besedilo.

Èe ste uporabili veè zaporednih ukazov C-k, je vse pobrisano besedilo
shranjeno skupaj, in en sam C-y bo vrnil vse tako pobrisane vrstice.

>> Poskusite, nekajkrat vtipkajte C-k.

Zdaj pa vrnimo pobrisano besedilo:

>> Vtipkajte C-y. Zdaj pa premaknite kazalèek za nekaj vrstic navzdol
   in še enkrat vtipkajte C-y. Vidite zdaj, kako se kopira dele
   besedila?

Kaj pa, èe ste pobrisali nekaj besedila, ki bi ga radi vrnili, vendar
ste za iskanim odlomkom pobrisali še nekaj? C-y vrne samo nazadnje
pobrisan odlomek. Vendar tudi prejšnje besedilo ni izgubljeno. Do
njega lahko pridete z ukazom M-y. Ko ste vrnili nazadnje zbrisano
besedilo s C-y, pritisnite M-y, ki ga zamenja s predzanje pobrisanim
besedilom. Vsak naslednji M-y prikaže še eno prej. Ko ste konèno
prišli do iskanega besedila, ni treba napraviti niè posebnega, da bi
ga obdržali. Preprosto nadaljujte z urejanjem, in vrnjeno besedilo bo
ostalo, kamor ste ga odložili.

Èe pritisnete M-y dovolj velikokrat, se boste vrnili na zaèete, torej
spet na zadnje pobrisano besedilo.

>> Pobrišite vrstico, premaknite se nekam drugam, in pobrišite še
   eno vrstico.
   Z ukazom C-y dobite nazaj to drugo vrstico.
   Z ukazom M-y pa jo zamenjate s prvo vrstico.
   Ponovite ukaz M-y še nekajkrat in si oglejte, kaj dobite na
   zaslon. Ponavljajte ga, dokler se ne prikaže ponovno nazadnje
   pobrisana vrstica, in še naprej. Èe želite, lahko tudi ukazu
   M-y podate pozitivno ali negativno število ponovitev.


* PREKLIC UKAZA (UNDO)
----------------------

Èe ste besedilo spremenili, a ste se kasneje premislili, lahko
besedilo vrnete v prvotno stanje z ukazom Undo, C-/.

Obièajno C-/ preklièe spremembo besedila, ki jo izvede en ukaz; èe
ukaz C-/ ponovimo, preklièemo še spremembo, ki jo je izvedel
predzadnji ukaz, in vsaka nadaljnja ponovitev C-/ seže še eno
spremembo globlje v zgodovino.

Emacs hrani bolj ali manj celotno zgodovino naših ukazov, z dvema
izjemama: ukazov, ki niso napravili nobene spremembe v besedilu (npr.
premik kazalèka), ne shranjuje, in zaporedje do 20 vrinjenih znakov
shrani kot en sam ukaz. Slednje prihrani nekaj ukazov C-/, ki bi jih
morali vtipkati.

>> Pobrišite to vrstico z ukazom C-k, potem jo priklièite nazaj s C-/.

C-_ je alternativni ukaz za preklic zadnjega ukaza. Deluje povsem
enako kot C-/. Na nekaterih besedilnih terminalih v resnici pritisk
C-/ pošlje Emacsu ukaz C-_. Še tretja možnost je C-x u, ki tudi deluje
povsem enako kot C-/, le z nekaj veè tipkanja.

Èe podamo ukazu C-/, C-_ ali C-x u numerièni argument, je to enako,
kot èe bi ukaz roèno ponovili tolikokrat, kot pravi argument.

Ukaz za brisanje besedila lahko preklièete in besedilo povrnete,
enako, kot èe bi besedilo pobili. Razlika med brisanjem in pobijanjem
besedila je le ta, da le slednje lahko povrnete z ukazom C-y. Preklic
ukaza pa velja za eno in drugo.


* DATOTEKE
----------

Da bi bile spremembe v besedilu trajne, morate besedilo shraniti v
datoteko. V nasprotnem primeru jih boste za vedno izgubili tisti hip,
ko boste zapustili Emacs. Besedilo postavimo v datoteko tako, da
na disku »poišèemo« (angl. find) datoteko, preden zaènemo tipkati
(pravimo tudi, da »obišèemo« datoteko).

Poiskati datoteko pomeni, da v Emacsu vidimo vsebino datoteke. To je
bolj ali manj tako, kot da z Emacsom urejamo datoteko samo. Vendar pa
spremembe ne postanejo trajne, dokler datoteke ne shranimo
(angl. save) na disk. Tako imamo možnost, da se izognemo temu, da bi
nam na pol spremenjene datoteke ležale po disku, kadar tega ne
želimo. Ker pa Emacs ohrani izvorno datoteko pod spremenjenim imenom,
lahko prvotno datoteko priklièemo nazaj celo še potem, ko smo datoteko
že shranili na disk.

V predzadnji vrstici na dnu zaslona vidite vrstico, ki se zaène z
vezaji, na zaèetku pa vsebuje niz znakov »--:---  TUTORIAL« ali nekaj
podobnega. Ta del zaslona navadno vsebuje ime datoteke, ki smo jo
obiskali. Zdajle je to »TUTORIAL«, vaša delovna kopija uèbenika
Emacsa. Ko boste poiskali kakšno drugo datoteko, bo na tem mestu
izpisano ime te datoteke.

Posebnost ukaza za iskanje datoteke je, da moramo povedati, katero
datoteko išèemo. Pravimo, da ukaz »prebere argument« (v tem primeru je
argument ime datoteke). Ko vtipkate ukaz

	C-x C-f   (poišèi datoteko)

vas Emacs povpraša po imenu datoteke. Kar vtipkate, se sproti vidi v
vrstici na dnu zaslona. Temu delovnemu podroèju pravimo pogovorni
vmesnik (minibuffer), kadar se uporablja za tovrstni vnos. Znotraj
pogovornega vmesnika lahko uporabljate obièajne ukaze za urejanje, èe
ste se na primer pri tipkanju zmotili.

Sredi tipkanja imena datoteke (ali katerega koli drugega opravila v
pogovornem vmesniku) lahko ukaz preklièete s C-g.

>> Vtipkajte C-x C-f, zatem pa še C-g. Zadnji ukaz od treh je
   zaprl pogovorni vmesnik in tudi preklical ukaz C-x C-f, ki je
   uporabljal pogovorni vmesnik. Konec z iskanjem datoteke.

Ko ste dokonèali ime, ga vnesete s pritiskom na <Return>. Pogovorni
vmesnik izgine, ko je ukaz izveden.

Vsebina datoteke se pojavi na zaslonu. Zdaj lahko dopolnjujete,
urejate ali kako drugaèe spreminjate vsebino. Ko želite, da ostanejo
spremembe trajne, izvedete ukaz:

	C-x C-s   (shrani datoteko)

Besedilo se s tem shrani iz pomnilnika raèunalnika na datoteko na
disk. Ko prviè izvedete ta ukaz, se izvorna datoteka preimenuje, tako
da ni izgubljena. Najdete jo pod novim imenom, ki se od starega
razlikuje po tem, da ima na koncu pripet znak »~«.

Ko je Emacs shranil datoteko, izpiše njeno ime. Shranjujte raje
pogosteje kot ne, da v primeru, èe gre z raèunalnikom kaj narobe, ne
izgubite veliko (oglejte si tudi razdelek o samodejnem shranjevanju
nižje).

>> Vtipkajte C-x C-s TUTORIAL <Return>.
   S tem boste shranili svojo kopijo tega uèbenika. Emacs bo v vrstici
   na dnu zaslona izpisal »Wrote ...TUTORIAL«.

Poišèete lahko lahko že obstojeèo datoteko, da si jo ogledate ali
popravite, ali pa tudi datoteko, ki še ne obstaja. To je naèin, kako z
Emacsom ustvarimo novo datoteko: poišèite datoteko z izbranim imenom,
ki bo sprva prazna, in zaènite pisati. Ko jo boste prviè shranili, bo
Emacs ustvaril datoteko z vnešenim besedilom. Od tod dalje delate na
že obstojeèi datoteki.


* DELOVNA PODROÈJA
------------------

Tudi èe ste z ukazom C-x C-f poiskali in odprli drugo datoteko, prva
ostane v Emacsu. Nanjo se vrnete tako, da jo še enkrat »poišèete« z
ukazom C-x C-f. Tako imate lahko v Emacsu hkrati kar precej datotek.

Emacs hrani besedilo vsake datoteke v takoimenovanem »delovnem
podroèju« (angl. buffer). Ko poišèemo datoteko, Emacs ustvari zanjo
novo delovno podroèje. Vsa obstojeèa delovna podroèja v Emacsu vidimo
z ukazom:

	C-x C-b   Seznam delovnih podroèij.

>> Poskusite C-x C-b zdaj.

Vidite, da ima vsako delovno podroèje svoje ime, pri nekaterih pa piše
tudi ime datoteke, katere vsebina se hrani v njem. Vsako besedilo, ki
ga vidite v katerem od Emacsovih oken, je vedno del kakšnega delovnega
podroèja.

>> Z ukazom C-x 1 se znebite seznama delovnih podroèij.

Tudi èe imate veè delovnih podroèij, pa je vedno le eno od njih
trenutno dejavno. To je tisto delovno podroèje, ki ga popravljate. Èe
želite popravljati drugo delovno podroèje, morate »preklopiti«
