// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMchListy.h"

#include "GridControl.h"
#include "GridSummary.h"
#include "GridTableView.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uvynPrzyciski.h"
#include "uvynRefreshData.h"
#include "uvynZakladki.h"
#include "uxfmLista.h"
#include "uxfmListaZalezna.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace mch {

namespace {

// Turns tables of column and tab descriptions into the grid, tab pages and dependent lists of a
// list window. UlozListe lays out columns, pages and the active-only filter; PokazZakladki then
// shows or hides pages, and RamkiZalezne puts a dependent list on a page and registers it with
// lista.Zakladki. Both find a page by its object name, so DodajZakladki has to run first with the
// same descriptions. The rule in a description decides separately whether its tab is seen and
// whether it gets a list.
const QString kJeden = QStringLiteral("1");

// "-1", "-2" as numbers, any other text as the identifier's number.
int numer(const char *identyfikator)
{
    const QString tekst = QString::fromLatin1(identyfikator);
    bool liczba = false;
    // The flag, not the value, tells a real number from a name, because a failed conversion also
    // gives 0.
    const int n = tekst.toInt(&liczba);
    if (liczba)
        return n;
    // A name is resolved by the application's IConst; without the interface or that function the
    // answer is 0.
    return AppIF && AppIF->IConst ? AppIF->IConst(tekst) : 0;
}

QString wartoscKlucza(const char *wartosc)
{
    const QString tekst = QString::fromUtf8(wartosc);
    // A leading '#' marks a value to be resolved as a number: "#-2" gives "-2", while "ID" is
    // passed on as it stands. The '#' is one byte, so wartosc + 1 is the rest of the text.
    return tekst.startsWith(u'#') ? QString::number(numer(wartosc + 1)) : tekst;
}

bool widoczna(const TZakladka &z)
{
    // The two right-dependent rules are alike here; they part in zRamka.
    switch (z.regula) {
    case TZakladka::Zawsze:
        return true;
    case TZakladka::Nigdy:
        return false;
    case TZakladka::ZUprawnieniem:
    case TZakladka::TylkoZUprawnieniem:
        break;
    }
    return LogCommon::Uprawnienie(QString::fromLatin1(z.prawo), QString());
}

bool zRamka(const TZakladka &z)
{
    // Without the right, a ZUprawnieniem page still gets its list though its tab is hidden,
    // whereas a TylkoZUprawnieniem page gets none.
    return z.regula != TZakladka::Nigdy && (z.regula != TZakladka::TylkoZUprawnieniem || widoczna(z));
}

QWidget *strona(const TxfmLista &lista, const TZakladka &z)
{
    return lista.pcDetails->findChild<QWidget *>(QString::fromLatin1(z.zakladka));
}

} // namespace

void DodajKolumny(TxfmListaBazowa &lista, const std::vector<TKolumna> &kolumny)
{
    vyn::widgets::GridTableView *widok = lista.tvMain;
    QString licznik;
    for (const TKolumna &k : kolumny) {
        vyn::widgets::GridColumnSpec s;
        s.field = QString::fromLatin1(k.pole);
        s.name = QStringLiteral("tvMain") + s.field;
        s.width = k.szerokosc;
        s.visible = k.widoczna;
        s.customizable = k.wybieralna;
        s.repositoryItem = QString::fromLatin1(k.edytor);
        widok->addColumn(s);
        // The first visible column carries the row count in the footer, so a hidden ID at the
        // front is passed over.
        if (licznik.isEmpty() && k.widoczna)
            licznik = s.name;
    }
    widok->setFooterSummaries({{licznik, vyn::widgets::SummaryKind::Count, QStringLiteral("# ##0 pozycji"), QString()}});
}

void NazwyPolDodatkowych(TxfmListaBazowa &lista)
{
    for (int i = 1; i <= 5; ++i) {
        // Column DOD_MSZ_3 takes its caption from the setting DOD_MSZ_NAZWA_3; a list without that
        // column is left alone.
        const int kolumna = lista.ZnajdzKolumne(QStringLiteral("DOD_MSZ_%1").arg(i));
        if (kolumna >= 0)
            lista.tvMain->setColumnCaption(kolumna, AppLog::Konfiguracja(QStringLiteral("DOD_MSZ_NAZWA_%1").arg(i)));
    }
}

void DodajZakladki(TxfmLista &lista, const std::vector<TZakladka> &zakladki)
{
    int pozycja = 0;
    for (const TZakladka &z : zakladki) {
        auto *s = new QWidget(lista.pcDetails);
        s->setObjectName(QString::fromLatin1(z.zakladka));
        auto *uklad = new QVBoxLayout(s);
        uklad->setContentsMargins(0, 0, 0, 0);
        // Inserting from index 0 upwards puts these pages in table order, ahead of tabs that were
        // already there.
        lista.pcDetails->insertTab(pozycja++, s, QString::fromUtf8(z.tytul));
    }
    lista.pcDetails->setCurrentIndex(0);
}

void PokazZakladki(TxfmLista &lista, const std::vector<TZakladka> &zakladki)
{
    // Tabs are hidden rather than removed, so the indexes of the others don't shift.
    for (const TZakladka &z : zakladki)
        lista.pcDetails->setTabVisible(LogCommon::GetTabIndex(lista.pcDetails, strona(lista, z)), widoczna(z));
}

void RamkiZalezne(TxfmLista &lista, const std::vector<TZakladka> &zakladki)
{
    // Created before the interface is tested, so lista.Zakladki exists even when no list can be
    // made; an existing object keeps its registrations.
    if (!lista.Zakladki)
        lista.Zakladki = std::make_unique<TvynZakladki>(lista.pcDetails);
    if (!AppIF)
        return;
    for (const TZakladka &z : zakladki) {
        QWidget *s = strona(lista, z);
        if (!s || !zRamka(z))
            continue;
        TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QString::fromLatin1(z.poleFk)}, {QStringLiteral("_@HIDE_TITLE"), kJeden}};
        // Written after the two defaults, so a description may replace either of them.
        for (const auto &[klucz, wartosc] : z.klucze)
            parametry[QString::fromLatin1(klucz)] = wartoscKlucza(wartosc);
        const int n = numer(z.glowny);
        // A number with no registered list frame leaves the page empty.
        if (!AppIF->ListFrames.Val(n))
            continue;
        // The page becomes the frame's owner; a frame of another type is created but not
        // registered.
        auto *ramka = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(n, numer(z.logika), numer(z.sql), &parametry, s));
        if (ramka)
            lista.Zakladki->Rejestruj(lista.dsMain.get(), ramka, LogCommon::GetTabIndex(lista.pcDetails, s), QStringLiteral("ID"));
    }
}

QCheckBox *FiltrAktywnych(TxfmListaBazowa &lista)
{
    auto *filtr = new QCheckBox(QStringLiteral("Tylko aktywne"), lista.paFilters);
    filtr->setObjectName(QStringLiteral("ckAktywne"));
    filtr->setToolTip(QStringLiteral("Zaznaczenie spowoduje ukrycie nieaktywnych obiektów"));
    // Set before a caller can connect to the box, so no handler hears this first change.
    filtr->setChecked(true);
    auto *uklad = static_cast<QHBoxLayout *>(lista.paFilters->layout());
    uklad->insertWidget(uklad->indexOf(lista.laFilter) + 1, filtr);
    lista.laFilter->hide();
    lista.paFilters->show();
    return filtr;
}

void WarunekAktywnych(TxfmListaBazowa &lista, const QCheckBox *filtr)
{
    // Checked keeps rows whose DATA_WYCOFANIA is null; unchecked adds no condition.
    if (filtr->isChecked())
        lista.rdMain->FilterConditions.insert({QStringLiteral("DATA_WYCOFANIA"),
                                               TvynDbWhereConditions(vynSqlGlobal::woIsNull, QString(), QString(), false, false)});
}

QCheckBox *UlozListe(TxfmLista &lista, const char *nazwa, const std::vector<TKolumna> &kolumny,
                     const std::vector<TZakladka> &zakladki)
{
    lista.setObjectName(QString::fromLatin1(nazwa));
    lista.cxgrMain->show();
    DodajKolumny(lista, kolumny);
    DodajZakladki(lista, zakladki);
    return FiltrAktywnych(lista);
}

void DomyslnyParametr(TxfmListaBazowa &lista, const QString &klucz, const QString &wartosc)
{
    // A key the caller has passed wins, even with an empty value.
    if (lista.Params && lista.Params->count(klucz) == 0)
        lista.SetParam(klucz, wartosc);
}

void ParametryObiektow(TxfmListaBazowa &lista)
{
    DomyslnyParametr(lista, QStringLiteral("_@UR_INSERT"), QStringLiteral("UPR_MSZ_URZ_DDJ"));
    DomyslnyParametr(lista, QStringLiteral("_@UR_UPDATE"), QStringLiteral("UPR_MSZ_URZ_EDC"));
    DomyslnyParametr(lista, QStringLiteral("_@UR_DELETE"), QStringLiteral("UPR_MSZ_URZ_USN"));
    lista.SetParam(QStringLiteral("_@REFRESH_ALL_AFTER_EDIT"), kJeden);
}

std::vector<QToolButton *> PrzyciskiZaDrukiem(TxfmListaBazowa &lista, std::initializer_list<vyn::views::Przycisk> przyciski)
{
    auto *uklad = static_cast<QBoxLayout *>(lista.paButtons->layout());
    // A stand-by layout to receive the new button, which is then moved to the panel's own layout.
    QHBoxLayout wlasne;
    std::vector<QToolButton *> wynik;
    int pozycja = uklad->indexOf(lista.sbDrukuj);
    for (const vyn::views::Przycisk &p : przyciski) {
        QToolButton *b = vyn::views::przycisk(lista.paButtons, &wlasne, p);
        wlasne.removeWidget(b);
        // With sbDrukuj at index 4 the buttons land at 5, 6 and so on, in the given order.
        uklad->insertWidget(++pozycja, b);
        wynik.push_back(b);
    }
    return wynik;
}

} // namespace mch
