// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmIewLst.h"

#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uIstWspolne.h"
#include "uLogCommon.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynRefreshData.h"
#include "uvynZakladki.h"
#include "uxfmKolumny.h"
#include "uxfmListaZalezna.h"

#include <QBoxLayout>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

// Shows the declarations in a list with a dependent goods list beneath one of its tabs, and starts
// the CSV export from a button. Both constructors end in zbuduj, which makes the columns, the
// footer, the button and an empty tab page. RamkiZalezne later fills that page with a list
// obtained through AppIF and registers it with Zakladki against dsMain. The export hands over just
// the current record's id to a named function, so no file is built in this form.
TfmIewLst::TfmIewLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmIewLst::TfmIewLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmIewLst::~TfmIewLst()
{
    // Zakladki was given plain pointers to the goods list and to dsMain, so it goes before both.
    // The QPointer is null when the list was never made or is already gone, and deleting null does
    // nothing.
    Zakladki.reset();
    delete m_specyfikacja.data();
}

void TfmIewLst::zbuduj()
{
    ist::UstawKolumny(*this, "fmIewLst",
                      {{"ID", 20, false, false},
                       {"ROK", 60},
                       {"MIESIAC", 60},
                       {"NUMER", 150},
                       {"DATA_WYSTAWIENIA", 100},
                       {"WARTOSC_FAKTUR", 120, true, true, "cxerKwota"},
                       {"TYP", 80, true, true, "erIewTyp"}},
                      {"erIewTyp", {{0, "Wywóz"}, {1, "Przywóz"}}});
    ist::Stopka(*this, {{"WARTOSC_FAKTUR", true, "#,##0.00"}});
    sbEksport = PrzyciskTekstowyNaPoczatku(*this, "sbEksport", "Eksport CSV", "Eksport deklaracji do pliku CSV");
    connect(sbEksport, &QToolButton::clicked, this, [this] { sbEksportClick(); });
    tsSpecyfikacja = new QWidget(pcDetails);
    tsSpecyfikacja->setObjectName(QStringLiteral("tsSpecyfikacja"));
    (new QVBoxLayout(tsSpecyfikacja))->setContentsMargins(0, 0, 0, 0);
    pcDetails->insertTab(0, tsSpecyfikacja, QStringLiteral("Specyfikacja"));
    pcDetails->setCurrentWidget(tsSpecyfikacja);
}

void TfmIewLst::AfterCreate()
{
    // emplace keeps a title that the caller has already put in the parameters.
    if (Params)
        Params->emplace(QStringLiteral("_@TITLE"), QStringLiteral(" · EWIDENCJA INTRASTAT · "));
    TxfmLista::AfterCreate();
}

void TfmIewLst::RamkiZalezne()
{
    // A repeated call must not create a second goods list on the same page.
    if (Zakladki || !AppIF)
        return;
    Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    const int n = IDX("MI_ISPSZ");
    TAppMapa p{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_IEW")},
               {QStringLiteral("_@DISABLE_EDITING"), QStringLiteral("1")}};
    // The cast gives null for a frame of another type; the page is then not registered.
    m_specyfikacja = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(n, -1, n, &p, tsSpecyfikacja));
    if (!m_specyfikacja)
        return;
    Zakladki->Rejestruj(dsMain.get(), m_specyfikacja.data(), LogCommon::GetTabIndex(pcDetails, tsSpecyfikacja),
                        QStringLiteral("ID"));
}

void TfmIewLst::sbEksportClick()
{
    // Without rdMain the id is -1, which takes the same path as an empty list.
    const int id = rdMain ? rdMain->xIdRekordu() : -1;
    // A button that does nothing leaves the user guessing: an empty list says why.
    if (id < 1) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Nie wybrano deklaracji: nie ma czego eksportować."), vynKmn::kmnInformacja);
        return;
    }
    if (!IF)
        return;
    TvynParametry p;
    p.InsOvr(QStringLiteral("INTRASTAT_EWIDENCJA.ID"), id);
    IF->F(QStringLiteral("Intrastat_Eksportuj"), &p);
}
