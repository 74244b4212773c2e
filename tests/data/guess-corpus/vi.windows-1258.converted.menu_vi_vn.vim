" Menu Translations:	Vietnamese
" Maintainer:		Phan Vinh Thinh <teppi@vnlinux.org>
" Last Change:		12 Mar 2005
" Original translations
" URL:			http://iatp.vspu.ac.ru/phan/vietvim/lang/menu_vi_vn.vim
"
"
" Adopted for VietVim project by Phan Vinh Thinh.
" First translation: Phan Vinh Thinh <teppi@vnlinux.org>
"
"
" Quit when menu translations have already been done.
"
if exists("did_menu_trans")
   finish
endif
let did_menu_trans = 1
let s:keepcpo= &cpo
set cpo&vim

scriptencoding windows-1258

" Top
menutrans &File				&Tâòp\ tin
menutrans &Edit				&Soaòn\ thaÒo
menutrans &Tools			Cô&ng\ cuò
menutrans &Syntax			&Cú\ pháp
menutrans &Buffers			&Bôò\ ğêòm
menutrans &Window			CıÒ&a\ sôÒ
menutrans &Help				Trõò\ &giúp
"
"
"
" Help menu
menutrans &Overview<Tab><F1>		&TôÒng\ quan<Tab><F1>
menutrans &User\ Manual			&Hıõìng\ dâŞn\ sıÒ\ duòng
menutrans &How-to\ links		&Làm\ nhı\ thêì\ nào
menutrans &Find\.\.\.			TiÌm\ &kiêìm\.\.\.
"--------------------
menutrans &Credits			LõÌi\ &caÒm\ õn
menutrans Co&pying			&BaÒn\ quyêÌn
menutrans &Sponsor/Register		&Giúp\ ğõŞ/Ğãng\ kyì
menutrans O&rphans			TreÒ\ &môÌ\ côi
"--------------------
menutrans &Version			&Phiên\ baÒn
menutrans &About			&VêÌ\ Vim
"
"
" File menu
menutrans &Open\.\.\.<Tab>:e		&MõÒ\.\.\.<Tab>:e
menutrans Sp&lit-Open\.\.\.<Tab>:sp	&Chia-MõÒ\.\.\.<Tab>:sp
menutrans &New<Tab>:enew		Mõì&i<Tab>:enew
menutrans &Close<Tab>:close		Ğó&ng<Tab>:close
"--------------------
menutrans &Save<Tab>:w			&Ghi\ nhõì<Tab>:w
menutrans Save\ &As\.\.\.<Tab>:sav	Ghi\ n&hı\.\.\.<Tab>:sav
"--------------------
menutrans Split\ &Diff\ with\.\.\.	&So\ sánh\ võìi\.\.\.
menutrans Split\ Patched\ &By\.\.\.	So\ sánh\ ğaŞ\ vá\ lôŞi\ &bõÒi\.\.\.
"--------------------
menutrans &Print			In\ &ra
menutrans Sa&ve-Exit<Tab>:wqa		Ghi\ nhõì\ rôÌi\ th&oát\ <Tab>:wqa
menutrans E&xit<Tab>:qa			&Thoát<Tab>:qa
"
"
" Edit menu
menutrans &Undo<Tab>u			&HuÒy\ bıõìc<Tab>u
menutrans &Redo<Tab>^R			&Làm\ laòi<Tab>^R
menutrans Rep&eat<Tab>\.		Lãò&p\ laòi<Tab>\.
"--------------------
menutrans Cu&t<Tab>"+x			&Cãìt<Tab>"+x
menutrans &Copy<Tab>"+y			&Sao\ chép<Tab>"+y
menutrans &Paste<Tab>"+gP		&Dán<Tab>"+gP
menutrans Put\ &Before<Tab>[p		Dán\ trıõì&c<Tab>[p
menutrans Put\ &After<Tab>]p		Dán\ sa&u<Tab>]p
menutrans &Delete<Tab>x			&Xóa<Tab>x
menutrans &Select\ All<Tab>ggVG		Choò&n\ tâìt\ caÒ<Tab>ggVG
"--------------------
menutrans &Find\.\.\.<Tab>/		&TiÌm\ kiêìm\.\.\.<Tab>/
menutrans Find\ and\ Rep&lace\.\.\.     TiÌm\ kiêìm\ &và\ thay\ thêì\.\.\.
menutrans Find\ and\ Rep&lace\.\.\.<Tab>:%s     TiÌm\ kiêìm\ &và\ thay\ thêì\.\.\.<Tab>:%s
menutrans Find\ and\ Rep&lace\.\.\.<Tab>:s     TiÌm\ kiêìm\ &và\ thay\ thêì\.\.\<Tab>:s
"--------------------
menutrans Settings\ &Window		CıÒa\ &sôÒ\ thiêìt\ lâòp
menutrans &Global\ Settings		Thiêìt\ lâòp\ t&oàn\ câÌu
menutrans F&ile\ Settings		&Thiêìt\ lâòp\ tâòp\ t&in
menutrans C&olor\ Scheme		Phôìi\ hõòp\ màu\ &sãìc
menutrans &Keymap			Sõ\ ğôÌ\ &bàn\ phím
menutrans Select\ Fo&nt\.\.\.		Choòn\ &phông\ chıŞ\.\.\.
">>>----------------- Edit/Global settings
menutrans Toggle\ Pattern\ &Highlight<Tab>:set\ hls!     &Chiêìu\ sáng\ tıÌ\ tiÌm\ thâìy\ <Tab>:set\ hls!
menutrans Toggle\ &Ignore-case<Tab>:set\ ic!		 &Không\ tính\ ğêìn\ kiêÒu\ chıŞ<Tab>:set\ ic!
menutrans Toggle\ &Showmatch<Tab>:set\ sm!		 Cho\ &biêìt\ phâÌn\ tıÒ\ có\ cãòp<Tab>:set\ sm!
menutrans &Context\ lines				 Sôì\ &doÌng\ quanh\ con\ troÒ
menutrans &Virtual\ Edit				 &Soaòn\ thaÒo\ aÒo
menutrans Toggle\ Insert\ &Mode<Tab>:set\ im!		 Chêì\ ğôò\ chè&n<Tab>:set\ im!
menutrans Toggle\ Vi\ C&ompatible<Tab>:set\ cp!		 Tıõng\ thích\ võìi\ &Vi<Tab>:set\ cp!
menutrans Search\ &Path\.\.\.				 ĞıõÌng\ dâŞn\ tiÌm\ &kiêìm\.\.\.
menutrans Ta&g\ Files\.\.\.				 Tâòp\ tin\ t&heÒ\ ghi\.\.\.
"
menutrans Toggle\ &Toolbar				 ÂÒn/hiêòn\ th&anh\ công\ cuò
menutrans Toggle\ &Bottom\ Scrollbar		ÂÒn/hiêòn\ thanh\ kéo\ nãÌ&m\ dıõìi
menutrans Toggle\ &Left\ Scrollbar			 ÂÒn/hiêòn\ thanh\ ké&o\ bên\ trái
menutrans Toggle\ &Right\ Scrollbar			 ÂÒn/hiêòn\ thanh\ kéo\ bên\ &phaÒi
">>>->>>------------- Edit/Global settings/Virtual edit
menutrans Never						 Tãìt
menutrans Block\ Selection				 Khi\ choòn\ khôìi
menutrans Insert\ mode					 Trong\ chêì\ ğôò\ Chèn
menutrans Block\ and\ Insert				 Khi\ choòn\ khôìi\ và\ Chèn
menutrans Always					 Luôn\ luôn\ bâòt
">>>----------------- Edit/File settings
menutrans Toggle\ Line\ &Numbering<Tab>:set\ nu!	 Ğánh\ &sôì\ doÌng<Tab>:set\ nu!
menutrans Toggle\ &List\ Mode<Tab>:set\ list!		 &Chêì\ ğôò\ danh\ sách<Tab>:set\ list!
menutrans Toggle\ Line\ &Wrap<Tab>:set\ wrap!		 &Ngãìt\ nhıŞng\ doÌng\ dài<Tab>:set\ wrap!
menutrans Toggle\ W&rap\ at\ word<Tab>:set\ lbr!	 Ngãìt\ tıÌ\ nguyên\ &veòn<Tab>:set\ lbr!
menutrans Toggle\ &expand-tab<Tab>:set\ et!		 &Dâìu\ trãìng\ thay\ cho\ tab<Tab>:set\ et!
menutrans Toggle\ &auto-indent<Tab>:set\ ai!		 &Tıò\ ğôòng\ thuòt\ doÌng<Tab>:set\ ai!
menutrans Toggle\ &C-indenting<Tab>:set\ cin!		 T&huòt\ doÌng\ kiêÒu\ C<Tab>:set\ cin!
">>>---
menutrans &Shiftwidth					 ChiêÌu\ &rôòng\ thuòt\ doÌng
menutrans Soft\ &Tabstop				 ChiêÌu\ rôòng\ T&ab
menutrans Te&xt\ Width\.\.\.				 ChiêÌu\ rôòng\ vãn\ &baÒn\.\.\.
menutrans &File\ Format\.\.\.				 Ğiònh\ daòng\ tâò&p\ tin\.\.\.
">>>----------------- Edit/File settings/Color Scheme
menutrans default			Mãòc\ ğiònh
">>>----------------- Edit/File settings/Keymap
menutrans None						Không\ dùng
menutrans arabic					AÒ\ râòp
menutrans czech						Séc
menutrans esperanto					Etperantô
menutrans greek						Hy\ Laòp
menutrans hebrew					Do\ thái
menutrans hebrewp					Do\ thái\ p
menutrans lithuania-baltic			Lát-vi\ Bal-tíc
menutrans magyar					Hungari
menutrans persian-iranian			Iran\ Ba\ Tı
menutrans persian					Ba\ Tı
menutrans russian-jcuken			Nga\ jcuken
menutrans russian-jcukenwin			Nga\ jcukenwin
menutrans russian-yawerty			Nga\ yawerty
menutrans serbian-latin				Xéc-bi\ La-tinh
menutrans serbian					Xéc-bi
menutrans slovak					slovak
"
"
"
" Tools menu
menutrans &Jump\ to\ this\ tag<Tab>g^]			&NhaÒy\ tõìi\ theÒ\ ghi<Tab>g^]
menutrans Jump\ &back<Tab>^T				&Quay\ laòi<Tab>^T
menutrans Build\ &Tags\ File				&Taòo\ tâòp\ tin\ theÒ\ ghi
"-------------------
menutrans &Folding					Nêìp\ &gâìp
menutrans &Diff						&Khác\ biêòt\ (diff)
"-------------------
menutrans &Make<Tab>:make				&Biên\ diòch<Tab>:make
menutrans &List\ Errors<Tab>:cl				&Danh\ sách\ lôŞi<Tab>:cl
menutrans L&ist\ Messages<Tab>:cl!			Danh\ &sách\ thông\ báo<Tab>:cl!
menutrans &Next\ Error<Tab>:cn				&LôŞi\ tiêìp\ theo<Tab>:cn
menutrans &Previous\ Error<Tab>:cp			LôŞi\ t&rıõìc<Tab>:cp
menutrans &Older\ List<Tab>:cold			Danh\ sách\ &cuŞ\ hõn<Tab>:cold
menutrans N&ewer\ List<Tab>:cnew			Danh\ sách\ &mõìi\ hõn<Tab>:cnew
menutrans Error\ &Window				CıÒ&a\ sôÒ\ lôŞi
menutrans &Set\ Compiler				C&hoòn\ triÌnh\ biên\ diòch
"-------------------
menutrans &Convert\ to\ HEX<Tab>:%!xxd			Ch&uyêÒn\ thành\ HEX<Tab>:%!xxd
menutrans Conve&rt\ back<Tab>:%!xxd\ -r			ChuyêÒn\ tıÌ\ HE&X<Tab>:%!xxd\ -r
">>>---------------- Folds
menutrans &Enable/Disable\ folds<Tab>zi			&Bâòt/tãìt\ nêìp\ gâìp<Tab>zi
menutrans &View\ Cursor\ Line<Tab>zv			&Xem\ doÌng\ có\ con\ troÒ<Tab>zv
menutrans Vie&w\ Cursor\ Line\ only<Tab>zMzx		&ChiÒ\ xem\ doÌng\ có\ con\ troÒ<Tab>zMzx
menutrans C&lose\ more\ folds<Tab>zm			Ğóng\ &nhiêÌu\ nêìp\ gâìp\ hõn<Tab>zm
menutrans &Close\ all\ folds<Tab>zM			Ğóng\ moòi\ nêìp\ &gâìp<Tab>zM
menutrans &Open\ all\ folds<Tab>zR			&MõÒ\ moòi\ nêìp\ gâìp<Tab>zR
menutrans O&pen\ more\ folds<Tab>zr			MõÒ\ n&hiêÌu\ nêìp\ gâìp\ hõn<Tab>zr
menutrans Fold\ Met&hod					&Phıõng\ pháp\ gâìp
menutrans Create\ &Fold<Tab>zf				&Taòo\ nêìp\ gâìp<Tab>zf
menutrans &Delete\ Fold<Tab>zd				Xó&a\ nêìp\ gâìp<Tab>zd
menutrans Delete\ &All\ Folds<Tab>zD			Xóa\ moò&i\ nêìp\ gâìp<Tab>zD
menutrans Fold\ col&umn\ width				ChiêÌu\ &rôòng\ côòt\ nêìp\ gâìp
">>>->>>----------- Tools/Folds/Fold Method
menutrans M&anual					&ThuÒ\ công
menutrans I&ndent					Thuòt\ &doÌng
menutrans E&xpression					&BiêÒu\ thıìc
menutrans S&yntax					&Cú\ pháp
menutrans Ma&rker					&Dâìu\ hiêòu
">>>--------------- Tools/Diff
menutrans &Update					&Câòp\ nhâòt
menutrans &Get\ Block					&Thay\ ğôÒi\ bôò\ ğêòm\ này
menutrans &Put\ Block					T&hay\ ğôÒi\ bôò\ ğêòm\ khác
">>>--------------- Tools/Diff/Error window
menutrans &Update<Tab>:cwin				&Câòp\ nhâòt<Tab>:cwin
menutrans &Close<Tab>:cclose				Ğó&ng<Tab>:cclose
menutrans &Open<Tab>:copen				&MõÒ<Tab>:copen
"
"
" Syntax menu
"
menutrans &Show\ filetypes\ in\ menu			&HiêÒn\ thiò\ loaòi\ tâòp\ tin\ trong\ triÌnh\ ğõn
menutrans Set\ '&syntax'\ only				&ChiÒ\ thay\ ğôÒi\ giá\ triò\ 'syntax'
menutrans Set\ '&filetype'\ too				Th&ay\ ğôÒi\ caÒ\ giá\ triò\ 'filetype'
menutrans &Off						&Tãìt
menutrans &Manual					&BãÌng\ tay
menutrans A&utomatic					Tıò\ ğôò&ng
menutrans on/off\ for\ &This\ file			Bâòt\ tãìt\ &cho\ tâòp\ tin\ này
menutrans Co&lor\ test					&KiêÒm\ tra\ màu\ sãìc
menutrans &Highlight\ test				KiêÒm\ tra\ chiêìu\ &sáng
menutrans &Convert\ to\ HTML				&ChuyêÒn\ thành\ HTML
">>>---------------- Syntax/AB
menutrans Apache\ config					Câìu\ hiÌnh\ Apache
menutrans Ant\ build\ file					Tâòp\ tin\ biên\ diòch\ Ant
menutrans Apache-style\ config				Câìu\ hiÌnh\ phong\ cách\ Apache
menutrans Arc\ Macro\ Language				Ngôn\ ngıŞ\ Macro\ Arc
menutrans Arch\ inventory					KiêÒm\ kê\ Arch
menutrans ASP\ with\ VBScript				ASP\ võìi\ VBScript
menutrans ASP\ with\ Perl					ASP\ võìi\ Perl
menutrans BC\ calculator					Máy\ tính\ BC
menutrans BDF\ font							Phông\ chıŞ\ BDF
menutrans blank								không\ dùng
">>>---------------- Syntax/C
menutrans Calendar							Liòch
menutrans Cheetah\ template					MâŞu\ Cheetah
menutrans Config							Câìu\ hiÌnh
"
"
" Buffers menu
"
menutrans &Refresh\ menu				&Câòp\ nhâòt\ triÌnh\ ğõn
menutrans Delete					&Xóa
menutrans &Alternate					Xen\ &keŞ
menutrans &Next						Tiêì&p\ theo
menutrans &Previous					&Trıõìc
menutrans [No\ File]					[Không\ có\ tâòp\ tin]
"
"
" Window menu
"
menutrans &New<Tab>^Wn					&Mõìi<Tab>^Wn
menutrans S&plit<Tab>^Ws				&Chia\ ğôi<Tab>^Ws
menutrans Sp&lit\ To\ #<Tab>^W^^			Chia\ &tõìi\ #<Tab>^W^^
menutrans Split\ &Vertically<Tab>^Wv			Chia\ &doòc<Tab>^Wv
menutrans Split\ File\ E&xplorer			MõÒ\ triÌnh\ &duyêòt\ tâòp\ tin
"
menutrans &Close<Tab>^Wc				Ğó&ng<Tab>^Wc
menutrans Close\ &Other(s)<Tab>^Wo			Ğóng\ các\ cıÒa\ sôÒ\ &khác<Tab>^Wo
"
menutrans Move\ &To					C&huyêÒn\ tõìi
menutrans Rotate\ &Up<Tab>^WR				&Lên\ trên<Tab>^WR
menutrans Rotate\ &Down<Tab>^Wr				&Xuôìng\ dıõìi<Tab>^Wr
"
menutrans &Equal\ Size<Tab>^W=				Cân\ &bãÌng\ kích\ thıõìc<Tab>^W=
menutrans &Max\ Height<Tab>^W_				ChiêÌu\ c&ao\ lõìn\ nhâìt<Tab>^W_
menutrans M&in\ Height<Tab>^W1_				ChiêÌu\ ca&o\ nhoÒ\ nhâìt<Tab>^W1_
menutrans Max\ &Width<Tab>^W\|				ChiêÌu\ &rôòng\ lõìn\ nhâìt<Tab>^W\|
menutrans Min\ Widt&h<Tab>^W1\|				ChiêÌ&u\ rôòng\ nhoÒ\ nhâìt<Tab>^W1\|
">>>----------------- Window/Move To
menutrans &Top<Tab>^WK					ĞâÌ&u<Tab>^WK
menutrans &Bottom<Tab>^WJ				&Cuôìi<Tab>^WJ
menutrans &Left\ side<Tab>^WH				&Trái<Tab>^WH
menutrans &Right\ side<Tab>^WL				&PhaÒi<Tab>^WL
"
"
" The popup menu
"
"
menutrans &Undo						&HuÒy\ bıõìc
menutrans Cu&t						&Cãìt
menutrans &Copy						&Sao\ chép
menutrans &Paste					&Dán
menutrans &Delete					&Xóa
menutrans Select\ Blockwise				Choòn\ &theo\ khôìi
menutrans Select\ &Word					Choò&n\ tıÌ
menutrans Select\ &Line					Choòn\ doÌn&g
menutrans Select\ &Block				Choòn\ &khôìi
menutrans Select\ &All					Choòn\ tâìt\ &caÒ
"
" The GUI toolbar
"
if has("toolbar")
  if exists("*Do_toolbar_tmenu")
    delfun Do_toolbar_tmenu
  endif
  fun Do_toolbar_tmenu()
    tmenu ToolBar.Open					MõÒ tâòp tin
    tmenu ToolBar.Save					Ghi nhõì tâòp tin
    tmenu ToolBar.SaveAll				Ghi nhõì tâìt caÒ
    tmenu ToolBar.Print					In ra
    tmenu ToolBar.Undo					HuÒy bıõìc
    tmenu ToolBar.Redo					Làm laòi
    tmenu ToolBar.Cut					Cãìt
    tmenu ToolBar.Copy					Sao chép
    tmenu ToolBar.Paste					Dán
    tmenu ToolBar.Find					TiÌm kiêìm
    tmenu ToolBar.FindNext				TiÌm tiêìp theo
    tmenu ToolBar.FindPrev				TiÌm ngıõòc laòi
    tmenu ToolBar.Replace				Thay thêì...
    tmenu ToolBar.LoadSesn				Naòp buôÒi làm viêòc
    tmenu ToolBar.SaveSesn				Ghi nhõì buôÒi làm viêòc
    tmenu ToolBar.RunScript				Chaòy script cuÒa Vim
    tmenu ToolBar.Make					Biên diòch
    tmenu ToolBar.Shell					Shell
    tmenu ToolBar.RunCtags				Taòo tâòp tin theÒ ghi
    tmenu ToolBar.TagJump				ChuyêÒn tõìi theÒ ghi
    tmenu ToolBar.Help					Trõò giúp
    tmenu ToolBar.FindHelp				TiÌm trong trõò giúp
  endfun
endif
"
"
" Dialog texts
"
" Find in help dialog
"
let g:menutrans_help_dialog = "HaŞy nhâòp câu lêònh hoãòc tıÌ khóa tiÌm kiêìm:\n\nThêm i_ ğêÒ tiÌm kiêìm câu lêònh cuÒa chêì ğôò Nhâòp Input (Ví duò, i_CTRL-X)\nThêm c_ ğêÒ tiÌm kiêìm câu lêònh cuÒa chêì ğôò soaòn thaÒo doÌng lêònh (Ví duò, _<Del>)\nThêm ' ğêÒ tiÌm kiêìm trõò giúp cho môòt tùy choòn (ví duò, 'shiftwidth')"
"
" Searh path dialog
"
let g:menutrans_path_dialog = "HaŞy chiÒ ra ğıõÌng dâŞn ğêÒ tiÌm kiêìm tâòp tin.\nTên cuÒa thı muòc phân cách nhau bõÒi dâìu phâÒy."
"
" Tag files dialog
"
let g:menutrans_tags_dialog = "Nhâòp tên tâòp tin theÒ ghi (phân cách bõÒi dâìu phâÒy).\n"
"
" Text width dialog
"
let g:menutrans_textwidth_dialog = "HaŞy nhâòp chiêÌu rôòng vãn baÒn mõìi.\nNhâòp 0 ğêÒ huÒy boÒ."
"
" File format dialog
"
let g:menutrans_fileformat_dialog = "HaŞy choòn ğiònh daòng tâòp tin."
let g:menutrans_fileformat_choices = "&Unix\n&Dos\n&Mac\n&HuÒy boÒ"
"
let menutrans_no_file = "[không có tâòp tin]"

let &cpo = s:keepcpo
unlet s:keepcpo
