// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmZlcLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppConst.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uLogZlc.h"
#include "uZlcWarunki.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPrzyciski.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uxfmKolumny.h"

#include <QBoxLayout>
#include <QToolButton>

namespace {

// Drives the attachment list of one record, which the same class turns into a list of saved
// layouts when MI is high enough. AfterCreate reads Params into m_mi and the lasting conditions,
// BeforeShow picks the columns and buttons for the kind of list, and DodajWarunki adds the
// toggle's visibility conditions. Adding, editing and deleting fill in or check parameters and
// then pass to LogicObject, as do the two file actions.
const QString kTytul = QStringLiteral("_@TITLE");
const QString kUklady = QStringLiteral("ANALIZY_UKLADY");

// Gives 0 when the application constants are not available; uklad() has its own test for that
// case.
int przesuniecieUkladow()
{
    return AppIF && AppIF->AppConst ? AppIF->AppConst->Const(QStringLiteral("MAIN_INDEX_PIVOT_OFFSET")).toInt() : 0;
}

// The names travel as one string with a colon before and after each, and the grid goes separately
// as an object, because HIDE_COLUMNS is called by name through a parameter map.
void ukryjKolumny(vyn::widgets::GridTableView *siatka, const QString &pola)
{
    TvynParametry p;
    p.Obiekty.InsOvr(QStringLiteral("GRID"), siatka);
    p.InsOvr(QStringLiteral("FIELD_NAMES"), pola);
    IF->Exe(QStringLiteral("HIDE_COLUMNS"), &p);
}

}   // namespace

TfmZlcLst::TfmZlcLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmZlcLst::TfmZlcLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmZlcLst::~TfmZlcLst() = default;

void TfmZlcLst::zbuduj()
{
    setObjectName(QStringLiteral("fmZlcLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 60, false, false},
                  {"KOD", 150},
                  {"OPIS", 250},
                  {"NAZWA_PLIKU", 200},
                  {"ROZMIAR_PLIKU", 90},
                  {"WERSJA", 60},
                  {"DATA_DODANIA", 130, true, true, "cxerDataCzas"},
                  {"WLASCICIEL", 120},
                  {"PRYWATNY", 70, true, true, "erNieTak"},
                  {"STATUS", 70, true, true, "erNieTak"}});
    auto *uklad = qobject_cast<QBoxLayout *>(paButtons->layout());
    btZapiszJako =
        vyn::views::przycisk(paButtons, uklad, {"btZapiszJako", "Zapisz jako", "Zapisz plik na dysku", true});
    // The toggle sits in a panel of its own so that AfterCreate can hide it as one piece for
    // e-mail lists.
    paFiltrZlc = new QWidget(paButtons);
    paFiltrZlc->setObjectName(QStringLiteral("paFiltrZlc"));
    auto *filtr = new QHBoxLayout(paFiltrZlc);
    filtr->setContentsMargins(0, 0, 0, 0);
    sbWszystkieZlc = zlc::PrzyciskWszystkich(paFiltrZlc, filtr);
    // Index count - 1 puts the panel before the layout's last item: with 6 items it goes in at
    // index 5 and the former last one moves to 6.
    if (uklad)
        uklad->insertWidget(uklad->count() - 1, paFiltrZlc);
    connect(btZapiszJako, &QToolButton::clicked, this, [this] { btZapiszJakoClick(); });
    connect(sbWszystkieZlc, &QToolButton::clicked, this, [this] { sbWszystkieZlcClick(); });
}

void TfmZlcLst::warunekStaly(const QString &pole, const QString &wartosc)
{
    zlc::Warunek(rdMain->Conditions, pole, vynSqlGlobal::woEqual, wartosc);
}

// The first test matters when the offset is 0: a list without MI would otherwise pass as 0 >= 0.
// With an offset of, say, 10000, MI 10012 is a layout list and MI 350 is not.
bool TfmZlcLst::uklad() const
{
    return m_mi > 0 && m_mi >= przesuniecieUkladow();
}

void TfmZlcLst::AfterCreate()
{
    // A missing or non-numeric MI becomes 0 and adds no condition. m_mi must be set here, before
    // BeforeShow and DodajRekord use it.
    m_mi = AppLog::vynValue(Params, QStringLiteral("MI")).toInt();
    if (m_mi > 0)
        warunekStaly(QStringLiteral("MI"), QString::number(m_mi));
    // STATUS and PREZENTACJA narrow the list only when the caller passes them; an empty value
    // means no condition, not a search for empty fields.
    const QString status = AppLog::vynValue(Params, QStringLiteral("STATUS"));
    if (!status.isEmpty())
        warunekStaly(QStringLiteral("STATUS"), status);
    warunekStaly(QStringLiteral("ZDJECIE_ASORTYMENTU"), QStringLiteral("0"));
    warunekStaly(QStringLiteral("NAJNOWSZY"), QStringLiteral("1"));
    OnRecordDblClick = [this](QObject *) { Dwuklik(); };
    if (m_mi == IDX("MI_EML")) {
        paFilters->hide();
        paFiltrZlc->hide();
        LMDPanelFill1->hide();
        sbEdytuj->hide();
    }
    const QString prezentacja = AppLog::vynValue(Params, QStringLiteral("PREZENTACJA"));
    if (!prezentacja.isEmpty())
        warunekStaly(QStringLiteral("PREZENTACJA"), prezentacja);
    TxfmListaZalezna::AfterCreate();
}

void TfmZlcLst::BeforeShow()
{
    TxfmListaZalezna::BeforeShow();
    if (m_mi == IDX("MI_EML"))
        ukryjKolumny(tvMain, QStringLiteral(":KOD:OPIS:PRYWATNY:WLASCICIEL:"));
    // Layouts keep the STATUS column because the edit form uses that field as the default-layout
    // mark; ordinary attachments hide it below.
    if (uklad()) {
        sbWszystkieZlc->setText(QStringLiteral("Wszystkie układy"));
        btZapiszJako->hide();
        ukryjKolumny(tvMain, QStringLiteral(":NAZWA_PLIKU:ROZMIAR_PLIKU:PRYWATNY:"));
        sbDodaj->hide();
        // A title given by the caller wins over this one.
        if (Params && !Params->count(kTytul))
            SetParam(kTytul, QStringLiteral(" · UKŁADY ANALIZ · "));
    } else {
        ukryjKolumny(tvMain, QStringLiteral(":STATUS:"));
    }
}

void TfmZlcLst::DodajWarunki()
{
    // The visibility call replaces just WYSWIETL and ID_WLASCICIELA, so the lasting conditions
    // from AfterCreate survive each change of the toggle.
    TxfmListaZalezna::DodajWarunki();
    zlc::WarunkiWidocznosci(rdMain->Conditions, sbWszystkieZlc->isChecked());
}

void TfmZlcLst::sbWszystkieZlcClick()
{
    Refresh(0);
}

int TfmZlcLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    if (!LogicObject)
        return 0;
    TAppMapa wlasne;
    // Without a caller's map the local one is used, which lives until Dodaj returns. A caller's
    // map is filled in place, and try_emplace keeps the values it already holds, such as another
    // ID_REKORDU.
    TAppMapa *p = params ? params : &wlasne;
    p->try_emplace(QStringLiteral("MI"), QString::number(m_mi));
    p->try_emplace(QStringLiteral("ID_REKORDU"), MasterValue());
    p->try_emplace(QStringLiteral("_NO_EDIT_FORM"),
                   AppLog::vynValue(Params, QStringLiteral("_NO_EDIT_FORM"), QStringLiteral("0")));
    return LogicObject->Dodaj(p, values, this);
}

int TfmZlcLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    if (!LogicObject)
        return 0;
    TAppMapa wlasne;
    // Unlike in DodajRekord, ANALIZY_UKLADY is overwritten: the list's own parameter decides
    // whether the logic applies the layout owner rule, whatever the caller passed.
    TAppMapa *p = params ? params : &wlasne;
    (*p)[kUklady] = AppLog::vynValue(Params, kUklady, QStringLiteral("0"));
    return LogicObject->Edytuj(BiezaceId(), p, values, this);
}

int TfmZlcLst::UsunRekord(int id, TAppMapa *params)
{
    if (!LogicObject)
        return 0;
    // The parameter decides here, not uklad(), which goes by MI.
    if (AppLog::vynValue(Params, kUklady, QStringLiteral("0")) == u"1") {
        auto *zlc = dynamic_cast<LogZlc *>(LogicObject);
        // A logic object that is not a LogZlc cannot confirm the owner, so it is refused just like
        // another user's layout. The 0 returned means nothing was deleted.
        if (!zlc || !zlc->WlascicielUkladu(id)) {
            if (AppIF)
                AppIF->Kom(QStringLiteral(
                               "Nie można usunąć układu, ponieważ zalogowany użytkownik nie jest jego właścicielem."),
                           vynKmn::kmnInformacja);
            return 0;
        }
    }
    return LogicObject->UsunRekord(QString::number(id), params);
}

void TfmZlcLst::btZapiszJakoClick()
{
    if (LogicObject && SaRekordy()) {
        TAppMapa p;
        LogicObject->Operacja(LogZlc::opZapiszBinJako, &p, this, BiezaceId(), nullptr);
    }
}

void TfmZlcLst::Dwuklik()
{
    // With no row there is no id to open, so a double click on an empty list is ignored.
    if (LogicObject && SaRekordy()) {
        TAppMapa p;
        LogicObject->Operacja(LogZlc::opZapiszBinIOtworz, &p, this, BiezaceId(), nullptr);
    }
}
