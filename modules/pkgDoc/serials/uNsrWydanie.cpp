// SPDX-License-Identifier: GPL-3.0-or-later
#include "uNsrWydanie.h"

#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uCatSloty.h"
#include "uDocSloty.h"
#include "uDpzCzytnik.h"
#include "uDpzOperacje.h"
#include "uLogDpz.h"
#include "uvynTable.h"
#include "uxfrKolejkaKodow.h"
#include "uWhsSloty.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>
#include <memory>

using AppLog::vynIntValue;
using AppLog::vynValue;
namespace op = dpz::op;
using op::kJeden;
using op::kZero;
using op::pole;

namespace {

// These codes take the place of a document key in the result of Wydaj. TfrNsr2Dlg::TekstWyniku
// turns them into messages, so a code added here also needs a row in kTeksty, otherwise the
// history line would show the success text.
constexpr int kBrakPartii = -210;
constexpr int kZarezerwowany = -211;
constexpr int kBrakStanu = -205;
constexpr int kBladDodania = -207;
constexpr int kBladDokumentu = -208;
constexpr int kBladRezerwacji = -212;

// A product whose KONTROLUJ_STAN differs from kJeden passes without a stock query. For the others
// the operation fills stan, and the quantity read from it must be above zero, so a quantity of 0
// refuses the piece.
bool naStanie(const QString &produkt, const QString &magazyn, QWidget *owner)
{
    const TAppMapa prd = op::Wiersz(IDX("MI_PRD"), produkt);
    if (pole(prd, "KONTROLUJ_STAN", kJeden) != kJeden)
        return true;
    TAppMapa params{{QStringLiteral("ID_PRD"), produkt}, {QStringLiteral("ID_MGZ"), magazyn}};
    TAppMapa stan;
    TLog::OperacjaObiektu(IDX("MI_PRD"), sloty::prd::kStanProduktu, &params, owner, 0, &stan);
    return AppLog::vynStrToDouble(vynValue(&stan, QStringLiteral("ILOSC"), kZero), 0) > 0;
}

// The line's general reservations released, then the batch reserved for it: whether it held.
bool zarezerwuj(int linia, const QString &partia, QWidget *owner)
{
    const QString klucz = QString::number(linia);
    TAppMapa zwolnij{{QStringLiteral("DPZ_ID"), klucz}};
    TAppMapa wyniki;
    // The general reservation is released before the procedure reserves the batch for the same
    // line key. The procedure's code alone decides the outcome: zero or more means the batch is
    // held.
    TLog::OperacjaObiektu(IDX("MI_RZW"), sloty::rzw::kZwolnijRezerwacjeOgolna, &zwolnij, owner, 0, &wyniki);
    return AppLog::Procedura(IDX("SPI_P_RZW_REZERWACJE"),
                             {{QStringLiteral("PI_ILOSC"), kJeden},
                              {QStringLiteral("PI_DPZ_ID_REZERWUJACY"), klucz},
                              {QStringLiteral("PI_RBF_ID_REZERWUJACY"), QStringLiteral("_@NULL")},
                              {QStringLiteral("PI_PRT_ID"), partia},
                              {QStringLiteral("PI_TRYB"), kZero}})
        >= 0;
}

}   // namespace

// The checks come first, so the codes -210, -211 and -205 are returned before the draft operation
// is called. After them the order is fixed: the draft gives the key for the line, the line gives
// the key for the reservation, and the value procedure runs last.
int TWydanieZadanie::Wydaj(TMapa &params, QWidget *owner)
{
    // The cast gives null both for an absent entry and for an object of another type, and the job
    // then ends before any lookup.
    auto *log = dynamic_cast<LogDpz *>(AppIF->Logs.Val(IDX("MI_DPZ")));
    if (!log)
        return kBladDodania;
    const QString magazyn = vynValue(&params, QStringLiteral("FK_MGZ"), kZero);
    const TAppMapa partia = dpz::PartiaNumeru(vynValue(&params, QStringLiteral("NUMER_SERYJNY")), magazyn);
    if (partia.empty())
        return kBrakPartii;
    // An empty optional is reported like an unknown number, while a known count other than one
    // means reserved: both 0 and 2 end in -211.
    const std::optional<int> wolne = dpz::WolneSztuki(partia);
    if (!wolne)
        return kBrakPartii;
    if (*wolne != 1)
        return kZarezerwowany;
    const int produkt = vynIntValue(&partia, QStringLiteral("FK_PRD"), 0);
    int nsr = vynIntValue(&partia, QStringLiteral("FK_NSR"), 0);
    // A batch with no serial key of its own gets the system value NSR_ND, so the line is not added
    // with key 0.
    if (nsr == 0)
        nsr = AppLog::System(QStringLiteral("NSR_ND"));
    if (!naStanie(QString::number(produkt), magazyn, owner))
        return kBrakStanu;
    // The order row is read only for its FK_KNT2_, which is passed to the draft operation as
    // FK_KNT.
    const TAppMapa zlecenie = op::WierszWidoku(IDX("MI_ZPRPZ"), pole(partia, "FK_ZPRPZ", kZero));
    TAppMapa automat{{QStringLiteral("FK_DKM"), vynValue(&params, QStringLiteral("FK_DKM"), kZero)},
                     {QStringLiteral("FK_MGZ"), magazyn},
                     {QStringLiteral("FK_ZPRPZ"), pole(partia, "FK_ZPRPZ", kZero)},
                     {QStringLiteral("FK_KNT"), pole(zlecenie, "FK_KNT2_", kZero)}};
    const int dokument = log->Operacja(sloty::dpz::kGenerujDokumentAuto, &automat, owner, 0, nullptr);
    // No line is attempted without a document, so linia is 0 for both failures and the branch
    // below tells them apart: dokument 0 gives -208, while dokument 57 with linia 0 gives -207.
    const int linia = dokument > 0 ? dpz::JednaSztuka(*log, owner, dokument, produkt, nsr) : 0;
    if (linia <= 0) {
        if (dokument <= 0)
            return kBladDokumentu;
        // The draft may already carry pieces from earlier codes, so it is deleted only when no
        // position has its key in FK_DEW.
        TvynTable *pozycje = log->Tabela();
        const QString dew = QString::number(dokument);
        if (pozycje && pozycje->RecordCount(op::Warunek(*pozycje, {{"FK_DEW", dew}})) == 0)
            AppLog::Procedura(IDX("SPI_P_DEW_USUN"), {{QStringLiteral("PI_DEW_ID"), dew}});
        return kBladDodania;
    }
    if (!zarezerwuj(linia, pole(partia, "ID", kZero), owner))
        return kBladRezerwacji;
    AppLog::Procedura(IDX("SPI_P_DEW_WARTOSC"), {{QStringLiteral("PI_DEW_ID"), QString::number(dokument)}});
    return dokument;
}

TWydanieZadanie::TWydanieZadanie(const TMapa &params, QWidget *dialog) : m_params(params), m_dialog(dialog)
{}

void TWydanieZadanie::Uruchom(const TMapa &params, QWidget *dialog)
{
    // The lambda's copy of the pointer keeps the job alive after this function returns, and the
    // last reference goes when the queued call is destroyed. The queued connection also lets the
    // calling timer handler finish before the job starts.
    std::shared_ptr<TWydanieZadanie> zadanie(new TWydanieZadanie(params, dialog));
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [zadanie] { zadanie->wykonaj(); }, Qt::QueuedConnection);
}

// Failure, exception and success all lead to the same hand-over, because the queue learns the
// outcome of a line only from there.
void TWydanieZadanie::wykonaj()
{
    int wynik = kBladDodania;
    if (m_dialog) {
        // An exception must neither escape into the Qt event loop nor skip the hand-over, so it
        // becomes the failed addition.
        try {
            wynik = Wydaj(m_params, m_dialog);
        } catch (...) {
            wynik = kBladDodania;
        }
    }
    // A job without a result reports the failed addition, so that its line is closed.
    if (wynik == 0)
        wynik = kBladDodania;
    // This writes to the job's own copy of the map; the dialog gets the code through the hand-over
    // below.
    m_params[QStringLiteral("RESULT")] = QString::number(wynik);
    TxfrKolejkaKodow::Przekaz(AppData->Wartosci(), vynIntValue(&m_params, QStringLiteral("ITEM"), 0), wynik, QString());
}
