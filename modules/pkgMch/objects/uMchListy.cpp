// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMchListy.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "EditItem.h"
#include "ImageList.h"
#include "RepositoryDelegate.h"
#include "uAppInterface.h"
#include "uAppRepozytoria.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uvynOtwieracze.h"
#include "uvynPrzyciski.h"
#include "uvynRefreshData.h"
#include "uvynZakladki.h"
#include "uxfmLista.h"
#include "uxfmSumyListy.h"
#include "uxfmListaZalezna.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace mch {

namespace {


// "-1", "-2" as numbers, any other text as the identifier's number.
int numer(const char *identyfikator)
{
    // "-2" gives -2 straight away, whereas "MI_MSZ" is looked up through AppIF. Without AppIF or
    // its lookup an identifier gives 0.
    const QString tekst = QString::fromLatin1(identyfikator);
    bool liczba = false;
    const int n = tekst.toInt(&liczba);
    if (liczba)
        return n;
    return AppIF && AppIF->IConst ? AppIF->IConst(tekst) : 0;
}

QString wartoscKlucza(const char *wartosc)
{
    const QString tekst = QString::fromUtf8(wartosc);
    // The lookup skips the "#" itself, so "#MI_MSZ" becomes that identifier's number written as
    // text, while "1" or a title stays as it is.
    return tekst.startsWith(u'#') ? QString::number(numer(wartosc + 1)) : tekst;
}

bool widoczna(const TZakladka &z)
{
    switch (z.regula) {
    case TZakladka::Zawsze: return true;
    case TZakladka::Nigdy: return false;
    case TZakladka::ZUprawnieniem:
    case TZakladka::TylkoZUprawnieniem: break;
    }
    // Both rules that depend on a right end here and differ only in zRamka. The first two rules
    // return earlier, so their empty prawo is never asked about.
    return LogCommon::Uprawnienie(QString::fromLatin1(z.prawo), QString());
}

// Without the right, a ZUprawnieniem row still gets its list behind a hidden tab, while a
// TylkoZUprawnieniem row gets neither. With the right, both get both.
bool zRamka(const TZakladka &z)
{
    return z.regula != TZakladka::Nigdy && (z.regula != TZakladka::TylkoZUprawnieniem || widoczna(z));
}

// The sheet is found by the object name DodajZakladki gave it; the result is null when no such
// sheet has been made.
QWidget *strona(const TxfmLista &lista, const TZakladka &z)
{
    return lista.pcDetails->findChild<QWidget *>(QString::fromLatin1(z.zakladka));
}

}   // namespace

std::unique_ptr<vyn::widgets::EditRepository> RepozytoriumZFlaga(const QString &nazwa, int obrazek)
{
    // The flag item goes into a repository of the list's own, so the shared one does not gain
    // items that belong to a single list.
    std::unique_ptr<vyn::widgets::EditRepository> wlasne = RepozytoriumListy();
    const vyn::widgets::EditItemPtr flaga = wlasne->createItem(nazwa, vyn::widgets::EditKind::ImageComboBox);
    flaga->changeProperties([obrazek](vyn::widgets::EditProperties &p) {
        p.choices = {{0, QString(), -1}, {1, QString(), obrazek}};
        p.picturesOnly = true;
        p.alignment = Qt::AlignCenter;
    });
    // The picture number in the choices is an index into this image list, so the two belong
    // together.
    flaga->setImages(TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16")));
    return wlasne;
}

void DodajKolumny(TxfmListaBazowa &lista, const std::vector<TKolumna> &kolumny)
{
    // The footer goes under the first column shown at the start. In the building list ID is
    // hidden, so the count stands under KOD; if no column is shown, there is no footer.
    const char *licznik = nullptr;
    for (const TKolumna &k : kolumny) {
        lista.DodajKolumne(k.pole, k.szerokosc, k.widoczna, k.wybieralna, k.edytor);
        if (!licznik && k.widoczna)
            licznik = k.pole;
    }
    if (licznik)
        StopkaListy(*lista.tvMain, licznik, {}, {false, false});
}

void NazwyPolDodatkowych(TxfmListaBazowa &lista)
{
    for (int i = 1; i <= 5; ++i) {
        const int kolumna = lista.ZnajdzKolumne(QStringLiteral("DOD_MSZ_%1").arg(i));
        // Lists that leave out some of the five columns are served too: a column that is not found
        // is skipped and the others still get their captions.
        if (kolumna >= 0)
            lista.tvMain->setColumnCaption(kolumna, AppLog::Konfiguracja(QStringLiteral("DOD_MSZ_NAZWA_%1").arg(i)));
    }
}

// The table is a function-local static, built on the first call. File-scope tables elsewhere, such
// as the building list's, can therefore copy it during start-up whatever order the files are
// initialised in.
const std::vector<TZakladka> &ZakladkiObiektow()
{
    static const std::vector<TZakladka> zakladki = {
        {"ts1", "Specyfikacja", "MI_MCW", "MI_MCW", "MI_MCW", "FK_MSZ", {}},
        {"ts2", "Części", "MI_M2P", "MI_M2P", "MI_M2P", "FK_M2P_MSZ", {}},
        {"ts3", "Pracownicy", "MI_MPR", "MI_MPR", "MI_MPR", "FK_MPR_MSZ", {{"_@MASTER_MI", "#MI_MSZ"}}},
        {"ts4",
         "Pobrane części",
         "MI_DPZMSZ",
         "-1",
         "MI_DPZMSZ",
         "FK_DPZ_MSZ",
         {{"_@TITLE", " · Wydane materiały eksploatacyjne · "}, {"_@DISABLE_EDITING", "1"}}},
        {"tsSzg", "Zgłoszenia", "MI_SZGZAL", "MI_SZG", "MI_SZG", "FK_SZG_MSZ", {{"_@TITLE", " · Zgłoszenia · "}}},
        {"tsSrw", "Zlecenia", "MI_SRWZAL", "MI_SRW", "MI_SRW", "FK_SRW_MSZ", {{"_@TITLE", " · Zlecenia · "}}},
        {"tsLcz", "Liczniki", "MI_LCZZAL", "MI_LCZ", "MI_LCZ", "FK_LCZ_MSZ", {{"_@TITLE", " · Liczniki · "}}},
        {"tsLwp",
         "Odczyty liczników",
         "MI_LWP",
         "MI_LWP",
         "MI_LWP",
         "FK_LCZ_MSZ",
         {{"_@TITLE", " · Wpisy do liczników · "}},
         TZakladka::ZUprawnieniem,
         "UPR_MSZ_URZ_OLC"},
        {"tsMzm", "Zamienniki", "MI_MZM", "MI_MZM", "MI_MZM", "FK_MZM_MSZ", {{"_@TITLE", " · Zamienniki obiektów · "}}},
        {"tsUslugi",
         "Usługi",
         "MI_M2P_USLUGI",
         "MI_M2P",
         "MI_M2P",
         "FK_M2P_MSZ",
         {},
         TZakladka::TylkoZUprawnieniem,
         "UPR_MGZ"},
        {"tsPowiazania",
         "Komponenty",
         "MI_MPW",
         "MI_MPW",
         "MI_MPW",
         "FK_MPW_MSZ",
         {{"_@TITLE", " · Powiązane obiekty · "}}},
        {"tsDzialania", "Czynności", "MI_DZLMSZ", "MI_MDZ", "MI_MDZ", "FK_MDZ_MSZ", {{"_@TITLE", " · Czynności · "}}},
        {"tsWydaniaZwroty",
         "Wypożyczenia",
         "MI_MSZDMP",
         "-2",
         "MI_MSZDMP",
         "FK_DMP_MSZ",
         {{"_@TITLE", " · Wydania/zwroty · "}, {"_@HIDE_BUTTONS", "1"}},
         TZakladka::ZUprawnieniem,
         "UPR_MSZ_URZ_WZW"},
        {"tsKosztyReczywiste",
         "Koszty rzeczywiste",
         "MI_SSZ",
         "-2",
         "MI_SSZ",
         "FK_SRW_MSZ",
         {{"MASTER_DETAIL", "1"}, {"AKCJA_WYKONAJ", "1"}, {"_@MASTER_MI", "#MI_MSZ"}}},
    };
    return zakladki;
}

std::vector<TZakladka> BezZakladek(const std::vector<TZakladka> &zakladki, std::initializer_list<const char *> ukryte)
{
    std::vector<TZakladka> wynik = zakladki;
    // Rows are marked Nigdy in the copy, not removed, so the remaining tabs keep their order and
    // the shared table is untouched. Names are compared as text; one that matches no row has no
    // effect.
    for (TZakladka &z : wynik)
        if (std::any_of(ukryte.begin(), ukryte.end(), [&z](const char *n) { return qstrcmp(n, z.zakladka) == 0; }))
            z.regula = TZakladka::Nigdy;
    return wynik;
}

void DodajZakladki(TxfmLista &lista, const std::vector<TZakladka> &zakladki)
{
    int pozycja = 0;
    for (const TZakladka &z : zakladki) {
        auto *s = new QWidget(lista.pcDetails);
        // This name is the only link between a table row and its sheet: strona searches by it, so
        // it must be unique within the page control.
        s->setObjectName(QString::fromLatin1(z.zakladka));
        auto *uklad = new QVBoxLayout(s);
        uklad->setContentsMargins(0, 0, 0, 0);
        // Counting from 0 puts the rows at 0, 1, 2 and so on, and pushes the tabs already there to
        // the right.
        lista.pcDetails->insertTab(pozycja++, s, QString::fromUtf8(z.tytul));
    }
    // QTabWidget keeps its current page when others are inserted before it, so without this line a
    // list that had standing tabs would open on one of those.
    lista.pcDetails->setCurrentIndex(0);
}

// DodajZakladki must have run with the same table first, since each sheet is looked up by name.
// Rights are asked for here, not when the sheets are made.
void PokazZakladki(TxfmLista &lista, const std::vector<TZakladka> &zakladki)
{
    for (const TZakladka &z : zakladki)
        lista.pcDetails->setTabVisible(LogCommon::GetTabIndex(lista.pcDetails, strona(lista, z)), widoczna(z));
}

void RamkiZalezne(TxfmLista &lista, const std::vector<TZakladka> &zakladki)
{
    // A tab set that already exists is kept and the lists are added to it.
    if (!lista.Zakladki)
        lista.Zakladki = std::make_unique<TvynZakladki>(lista.pcDetails);
    if (!AppIF)
        return;
    for (const TZakladka &z : zakladki) {
        QWidget *s = strona(lista, z);
        if (!s || !zRamka(z))
            continue;
        TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QString::fromLatin1(z.poleFk)},
                           {QStringLiteral("_@HIDE_TITLE"), AppLog::kJeden}};
        // The row's own keys are written last, so a row may replace the foreign-key field or the
        // hidden title set above.
        for (const auto &[klucz, wartosc] : z.klucze)
            parametry[QString::fromLatin1(klucz)] = wartoscKlucza(wartosc);
        const int n = numer(z.glowny);
        // Only the main identifier decides whether a list can be made. The logic and SQL numbers
        // are passed on unchecked, which is how "-1" and "-2" get through.
        if (!AppIF->ListFrames.Val(n))
            continue;
        // The tab position is asked of the page control and not counted in the loop, because
        // skipped rows still have their sheets.
        lista.Zakladki->RejestrujRamke(lista.dsMain.get(), n, numer(z.logika), numer(z.sql), parametry, s,
                                       LogCommon::GetTabIndex(lista.pcDetails, s), QStringLiteral("ID"));
    }
}

QCheckBox *FiltrAktywnych(TxfmListaBazowa &lista)
{
    auto *filtr = new QCheckBox(QStringLiteral("Tylko aktywne"), lista.paFilters);
    filtr->setObjectName(QStringLiteral("ckAktywne"));
    filtr->setToolTip(QStringLiteral("Zaznaczenie spowoduje ukrycie nieaktywnych obiektów"));
    // The box is ticked before the caller has it and can connect to toggled, so setting up the
    // list does not trigger that handler.
    filtr->setChecked(true);
    auto *uklad = static_cast<QHBoxLayout *>(lista.paFilters->layout());
    // The box takes the place right after the caption, which is then hidden. If the caption were
    // not in this layout, indexOf would give -1 and the box would go to position 0.
    uklad->insertWidget(uklad->indexOf(lista.laFilter) + 1, filtr);
    lista.laFilter->hide();
    lista.paFilters->show();
    return filtr;
}

void WarunekAktywnych(TxfmListaBazowa &lista, const QCheckBox *filtr)
{
    // An unticked box adds nothing, so withdrawn objects appear beside the active ones.
    if (filtr->isChecked())
        lista.rdMain->FilterConditions.insert(
            {QStringLiteral("DATA_WYCOFANIA"),
             TvynDbWhereConditions(vynSqlGlobal::woIsNull, QString(), QString(), false, false)});
}

// The filter comes back unconnected: the caller has to keep it for WarunekAktywnych and connect
// its toggled signal.
QCheckBox *UlozListe(TxfmLista &lista, const char *nazwa, const std::vector<TKolumna> &kolumny,
                     const std::vector<TZakladka> &zakladki)
{
    lista.setObjectName(QString::fromLatin1(nazwa));
    lista.cxgrMain->show();
    DodajKolumny(lista, kolumny);
    DodajZakladki(lista, zakladki);
    return FiltrAktywnych(lista);
}

QWidget *PanelDrzewa(TxfmListaBazowa &lista, const char *nazwa)
{
    auto *panel = new QWidget(lista.splFilter);
    panel->setObjectName(QString::fromLatin1(nazwa));
    auto *uklad = new QVBoxLayout(panel);
    uklad->setContentsMargins(0, 0, 0, 0);
    lista.splFilter->insertWidget(0, panel);
    // The sizes follow the splitter's order after the insertion: 220 for the new panel, 0 to
    // collapse the next widget, 800 for the one after. QSplitter spreads them over the width it
    // really has.
    lista.splFilter->setSizes({220, 0, 800});
    return panel;
}

TvynFrame *UtworzDrzewo(const char *nazwa, TAppMapa &params)
{
    const int n = numer(nazwa);
    if (!AppIF || !AppIF->ListFrames.Val(n))
        return nullptr;
    // One number serves as frame, logic and SQL index. The frame gets no owner, so until
    // PokazDrzewo places it the caller must delete it if it is not wanted, as OsadzDrzewo does for
    // a wrong class.
    return AppIF->fmLista(n, n, n, &params, nullptr);
}

void PokazDrzewo(TvynFrame *drzewo, QWidget *panel)
{
    // The frame must not be null. It is put into the panel first, so that its preparation already
    // runs in its final place, and is shown last.
    vyn::views::WypelnijRodzica(drzewo, panel);
    drzewo->AfterCreate();
    drzewo->BeforeShow();
    drzewo->show();
}

void DomyslnyParametr(TxfmListaBazowa &lista, const QString &klucz, const QString &wartosc)
{
    // Only a missing key is filled: a value the opener gave, even an empty one, stays. A list
    // without parameters is left alone.
    if (lista.Params && lista.Params->count(klucz) == 0)
        lista.SetParam(klucz, wartosc);
}

void ParametryObiektow(TxfmListaBazowa &lista)
{
    DomyslnyParametr(lista, QStringLiteral("_@UR_INSERT"), QStringLiteral("UPR_MSZ_URZ_DDJ"));
    DomyslnyParametr(lista, QStringLiteral("_@UR_UPDATE"), QStringLiteral("UPR_MSZ_URZ_EDC"));
    DomyslnyParametr(lista, QStringLiteral("_@UR_DELETE"), QStringLiteral("UPR_MSZ_URZ_USN"));
    // Unlike the rights above, this one is set even if the opener passed another value.
    lista.SetParam(QStringLiteral("_@REFRESH_ALL_AFTER_EDIT"), AppLog::kJeden);
}

std::unique_ptr<vyn::widgets::EditRepository> RepozytoriumListy()
{
    auto wlasne = std::make_unique<vyn::widgets::EditRepository>();
    // The shared repository is only read through a const reference; items added to the result
    // later do not reach it.
    const vyn::widgets::EditRepository &wspolne = TAppRepozytoria::cxerMain();
    for (int i = 0; i < wspolne.count(); ++i)
        wlasne->add(wspolne.at(i));
    return wlasne;
}

std::vector<QToolButton *> PrzyciskiZaDrukiem(TxfmListaBazowa &lista,
                                              std::initializer_list<vyn::views::Przycisk> przyciski)
{
    auto *uklad = static_cast<QBoxLayout *>(lista.paButtons->layout());
    // The helper needs a row layout to put its button in, so a temporary one serves, and the
    // button is then moved to its real position.
    QHBoxLayout wlasne;
    std::vector<QToolButton *> wynik;
    // With the print button at 3, the new ones go to 4, 5 and so on, in the order given.
    int pozycja = uklad->indexOf(lista.sbDrukuj);
    for (const vyn::views::Przycisk &p : przyciski) {
        QToolButton *b = vyn::views::przycisk(lista.paButtons, &wlasne, p);
        // The button must leave the temporary layout before it joins the real one, as a widget may
        // be managed by only one layout.
        wlasne.removeWidget(b);
        uklad->insertWidget(++pozycja, b);
        wynik.push_back(b);
    }
    return wynik;
}

}   // namespace mch
