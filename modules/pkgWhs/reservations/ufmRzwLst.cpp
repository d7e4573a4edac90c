// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmRzwLst.h"

#include "Convert.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "RepositoryDelegate.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uvynPomocLogiki.h"
#include "uvynPrzyciski.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uWhsSloty.h"
#include "uxfmKolumny.h"

#include <QBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

// Lists the reservations held by one line and decides whether they may be confirmed. AfterCreate
// picks the mode from RBF_ID, buffer line or document line, and m_bufor then selects the key used
// for the list condition, the batch panel, the release and the final check. BeforeShow must run
// before OnShow, because it works out the correction flag that OnShow hands to the panel. Edits
// and deletions go to the reservation logic, and a positive result also refreshes the open batch
// list.
const QString kRzwIloscKolumna = QStringLiteral("RZW_ILOSC");

TvynDbWhereConditions warunekRzw(vynSqlGlobal::vynWhereOperators op, const QString &wartosc)
{
    return TvynDbWhereConditions(op, wartosc, QString(), false, false);
}

double liczbaRzw(const QString &tekst)
{
    return AppLog::vynStrToDouble(tekst, 0);
}

// Shows the message and returns 0, so a check can report and refuse in one return statement; in
// Potwierdz the 0 becomes false.
int bladListyRzw(const QString &tekst)
{
    if (AppIF)
        AppIF->Kom(tekst, vynKmn::kmnBlad);
    return 0;
}

}   // namespace

TfmRzwLst::TfmRzwLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmRzwLst::TfmRzwLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmRzwLst::~TfmRzwLst() = default;

void TfmRzwLst::zbuduj()
{
    setObjectName(QStringLiteral("fmRzwLst"));
    stxTytul->setText(QStringLiteral(" · LISTA ZAREZERWOWANYCH PARTII · "));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"RZW_ILOSC", 80, true, true, "cxerIlosc"},
                  {"NUMER_PARTII", 110},
                  {"TERMIN_WAZNOSCI", 90},
                  {"MATERIAL_POWIERZONY", 70, true, true, "erFrCheckBox"},
                  {"WYPRODUKOWANO", 70, true, true, "erFrCheckBox"},
                  {"PULA_OGOLNA", 70, true, true, "erFrCheckBox"},
                  {"DEW_SRC_KOD", 120},
                  {"DEW_SRC_DATA_WYSTAWIENIA", 90},
                  {"DEW_SRC_DATA_EWIDENCJI", 90},
                  {"KNT_SRC_KOD", 110},
                  {"KNT_SRC_NAZWA", 200},
                  {"DEW_SRC_DEW_STATUS", 80, true, true, "imDewStatus"},
                  {"PRT_BLOKADA", 70, true, true, "erPrtBlokada"},
                  {"PRT_KONTROLA_JAKOSCI", 80, true, true, "erPrdKontrolaJakosci"},
                  {"SPR_KOD", 100},
                  {"ID", 60, false, false},
                  {"PRT_NUMER_PARTII_DOSTAWCY", 110, false},
                  {"PRT_ODPAD", 70, false},
                  {"KOD", 120, false},
                  {"SERIA", 60, false},
                  {"DATA_WYSTAWIENIA", 90, false},
                  {"DATA_EWIDENCJI", 90, false},
                  {"KNT_KOD", 110, false},
                  {"KNT_NAZWA", 200, false},
                  {"DEW_SRC_DOKUMENT_KOD", 120, false},
                  {"KJK_KOD", 100, false},
                  {"KJK_STATUS", 80, false}});
    StopkaListy(*tvMain, "NUMER_PARTII", {{"RZW_ILOSC", "# ##0.0000"}}, {true, false});
    vyn::widgets::applyRepository(*tvMain, TAppRepozytoria::cxerMain());
    sbDodaj->hide();
    sbKlonuj->hide();
    // The cast is unchecked: paButtons must have a box layout, or the button would be added
    // through a wrong pointer.
    sbZwolnij = vyn::views::przycisk(paButtons, static_cast<QBoxLayout *>(paButtons->layout()),
                                     {"sbZwolnij", "Zwolnij", "Zwolnij wszystkie rezerwacje", true});
    connect(sbZwolnij, &QToolButton::clicked, this, [this] { sbZwolnijClick(); });
    Partie.zbuduj(*this);
}

void TfmRzwLst::AfterCreate()
{
    m_ukryjPartie = parametr(QStringLiteral("UKRYJ_LISTE_PARTII"), QStringLiteral("0")) == u"1";
    m_dpz = parametr(QStringLiteral("DPZ_ID"), QStringLiteral("0"));
    m_rbf = parametr(QStringLiteral("RBF_ID"), QStringLiteral("0"));
    m_bufor = vyn::rtl::StrToIntDef(m_rbf.trimmed(), 0) >= 1;
    using namespace vynSqlGlobal;
    QString czesciowa;
    if (m_bufor) {
        rdMain->Conditions.insert({QStringLiteral("FK_RZW_RBF"), warunekRzw(woEqual, m_rbf)});
        rdMain->Conditions.insert({kRzwIloscKolumna, warunekRzw(woGreater, QStringLiteral("0"))});
        czesciowa = RzwPoleRekordu(IDX("MI_RBF"), m_rbf, QStringLiteral("RD_REZERWACJA_CZESCIOWA"));
    } else {
        rdMain->Conditions.insert({QStringLiteral("FK_RZW_DPZ"), warunekRzw(woEqual, m_dpz)});
        czesciowa = RzwPoleRekordu(IDX("MI_DPZ"), m_dpz, QStringLiteral("RD_REZERWACJA_CZESCIOWA"));
    }
    // Anything but "1", an empty text included, means that partial reservation is not allowed, and
    // Potwierdz then asks for the full quantity.
    m_czesciowa = czesciowa == u"1";
    TxfmLista::AfterCreate();
}

void TfmRzwLst::BeforeShow()
{
    TxfmLista::BeforeShow();
    // Reset first, since the flag comes from the current record: with no current record or no view
    // it stays false, whatever an earlier display had found.
    m_korekta = false;
    if (BiezaceId() > 0 && View) {
        QString korekta;
        View->SelectFieldPk(korekta, QStringLiteral("DEW_RZW_KOREKTA"), QString::number(BiezaceId()));
        m_korekta = vyn::rtl::StrToIntDef(korekta.trimmed(), 0) == 1;
    }
}

void TfmRzwLst::OnShow()
{
    // Hiding the batches also takes away the release button, and the panel is then not placed at
    // all, so none of the lookups below are made.
    if (m_ukryjPartie) {
        sbZwolnij->hide();
    } else {
        const int linie = m_bufor ? IDX("MI_RBF") : IDX("MI_DPZ");
        const QString linia = m_bufor ? m_rbf : m_dpz;
        // The warehouse is reached in two steps: the line gives its document through FK_DEW, and
        // the document gives FK_MGZ. The product comes straight from the line.
        const QString dew = RzwPoleRekordu(linie, linia, QStringLiteral("FK_DEW"));
        TAppMapa parametry{
            {QStringLiteral("FK_PRD"), RzwPoleRekordu(linie, linia, QStringLiteral("FK_PRD"))},
            {QStringLiteral("FK_MGZ"), RzwPoleRekordu(IDX("MI_DEW"), dew, QStringLiteral("FK_MGZ"))},
            {QStringLiteral("KOREKTA"), m_korekta ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("_@TRANSACTION"), parametr(QStringLiteral("_@TRANSACTION"), QStringLiteral("0"))}};
        // Just one of the two keys is set, so its name tells the batch panel which kind of line is
        // reserving.
        parametry[m_bufor ? QStringLiteral("RBF_ID_REZERWUJACY") : QStringLiteral("DPZ_ID_REZERWUJACY")] = linia;
        Partie.osadz(*this, std::move(parametry));
    }
    TxfmLista::OnShow();
}

void TfmRzwLst::odswiezPartie() const
{
    // The batch list is looked up among the open lists at the moment of the call; when it is not
    // open, nothing is refreshed.
    if (TxfmListaBazowa *partie = AppIF ? AppIF->OpenLists.Val(IDX("MI_PDK")) : nullptr)
        partie->Refresh(0);
}

int TfmRzwLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasne;
    // The caller may pass no parameters; a local map then takes their place and lives until the
    // edit call has returned.
    TAppMapa *p = params ? params : &wlasne;
    // try_emplace leaves a KOREKTA given by the caller alone and otherwise fills in the flag of
    // this list. The edit form reads it to decide whether the maximum applies.
    p->try_emplace(QStringLiteral("KOREKTA"), m_korekta ? QStringLiteral("1") : QStringLiteral("0"));
    const int wynik = LogicObject ? LogicObject->Edytuj(BiezaceId(), p, values, this) : -1;
    if (wynik > 0)
        odswiezPartie();
    return wynik;
}

int TfmRzwLst::UsunRekord(int id, TAppMapa *params)
{
    // Without a logic object the result is -1, which the test below treats like any other result
    // under 1: no refresh.
    const int wynik = LogicObject ? LogicObject->UsunRekord(QString::number(id), params) : -1;
    if (wynik > 0)
        odswiezPartie();
    return wynik;
}

void TfmRzwLst::sbZwolnijClick()
{
    TAppMapa linia;
    if (m_bufor)
        linia[QStringLiteral("RBF_ID")] = m_rbf;
    else
        linia[QStringLiteral("DPZ_ID")] = m_dpz;
    // The operation gets the key of the line, not the ids of rows, so the release covers the line
    // as a whole and does not depend on the selected record.
    if (TLog::OperacjaObiektu(IDX("MI_RZW"), sloty::rzw::kZwolnijCalaRezerwacje, &linia, this, 0, nullptr) > 0)
        Refresh(0);
}

// Checks run in order, and the first that fails shows its message and refuses. With 10 allowed, 12
// reserved fails at once; 6 reserved passes if the line permits partial reservation and fails
// otherwise; 10 passes. A correction then has one more check, per row.
bool TfmRzwLst::Potwierdz()
{
    QString zarezerwowano = QStringLiteral("0");
    QString dozwolono = QStringLiteral("0");
    if (m_bufor) {
        // For a buffer line the reserved quantity comes from a summing view and the allowed one
        // from the line itself. If the view gives nothing, the reserved quantity remains "0".
        if (TvynView *sumy = AppIF ? AppIF->Views.Val(IDX("MI_RRBSM")) : nullptr) {
            const TvynRecord naLinii{{QStringLiteral("FK_RZW_RBF"), m_rbf}};
            sumy->SelectFieldWhere(zarezerwowano, kRzwIloscKolumna, sumy->MakeWhere(&naLinii, QString()));
        }
        dozwolono = RzwPoleRekordu(IDX("MI_RBF"), m_rbf, QStringLiteral("ILOSC"));
    } else {
        // For a document line both figures come from a single read of the record, so they belong
        // to the same state of the line.
        const TAppMapa linia = vyn::views::RekordKlucza(AppIF ? AppIF->Views.Val(IDX("MI_DPZ")) : nullptr, m_dpz);
        zarezerwowano = AppLog::vynValue(&linia, QStringLiteral("ILOSC_ZAREZERWOWANA"), QStringLiteral("0"));
        dozwolono = AppLog::vynValue(&linia, QStringLiteral("ILOSC_DO_REZERWACJI"), QStringLiteral("0"));
    }
    // Compared as numbers, because as text "9" would rank above "10".
    const double zarezerwowana = liczbaRzw(zarezerwowano);
    const double dozwolona = liczbaRzw(dozwolono);
    if (dozwolona < zarezerwowana)
        return bladListyRzw(QStringLiteral("Nie można zarezerwować ilości większej niż ilość wynikająca z pozycji "
                                           "dokumentu."));
    // Zero is an exception to the full-quantity rule: 0 of 10 passes even without partial
    // reservation, unless ZABLOKUJ_ZEROWA_ILOSC is "1". With partial reservation allowed, this
    // flag makes no difference below.
    const bool zeroDozwolone =
        zarezerwowana == 0 && parametr(QStringLiteral("ZABLOKUJ_ZEROWA_ILOSC"), QStringLiteral("0")) != u"1";
    if (!m_czesciowa && zarezerwowana != dozwolona && !zeroDozwolone)
        return bladListyRzw(QStringLiteral("Nie zarezerwowano wymaganej ilości asortymentu."));
    if (m_korekta) {
        TvynTable *rezerwacje = vyn::views::Tabela(IDX("MI_RZW"));
        TvynConditions ponadMaksimum;
        if (m_bufor)
            ponadMaksimum.emplace(QStringLiteral("FK_RZW_RBF"), warunekRzw(vynSqlGlobal::woEqual, m_rbf));
        else
            ponadMaksimum.emplace(QStringLiteral("FK_RZW_DPZ"), warunekRzw(vynSqlGlobal::woEqual, m_dpz));
        // Each row against its own maximum: two columns compared.
        ponadMaksimum.emplace(kRzwIloscKolumna,
                              warunekRzw(vynSqlGlobal::woGreater, QStringLiteral("KOREKTA_ILOSC_MAX")));
        // One row over its maximum is enough to refuse. Rows of 3 (maximum 5) and 4 (maximum 2)
        // give a count of 1, even if their total of 7 fits the line.
        if (rezerwacje && rezerwacje->RecordCount(rezerwacje->MakeWhere(&ponadMaksimum, QString())) > 0)
            return bladListyRzw(QStringLiteral("Nie można zarezerwować większej ilości niż ilość przyjęta."));
    }
    return true;
}
