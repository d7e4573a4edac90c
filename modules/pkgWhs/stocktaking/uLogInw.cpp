// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogInw.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynPomocLogiki.h"
#include "uvynStoredProc.h"
#include "uvynTable.h"
#include "uWhsSloty.h"

namespace {

// One identifier serves both the transaction list below and oznaczMagazyn, so the warehouse logic
// that sets the mark is the one whose table and view are moved to the start's connection.
constexpr int kMgz = IDX("MI_MGZ");

// What the start's transaction covers: the header, the warehouse mark and the fill.
constexpr vyn::views::TPrzeniesienie kRekordyStartu[] = {
    {vyn::views::TPrzeniesienie::Tabela, IDX("MI_INW")},
    {vyn::views::TPrzeniesienie::Widok, IDX("MI_INW")},
    {vyn::views::TPrzeniesienie::Tabela, kMgz},
    {vyn::views::TPrzeniesienie::Widok, kMgz},
    {vyn::views::TPrzeniesienie::Procedura, IDX("SPI_P_IWP_WYPELNIJ")},
};

const char *const kPytanie = "Czy chcesz zakończyć inwentaryzację magazynu?";
const char *const kRezerwacje = "Aby zakończyć inwentaryzację należy zwolnić rezerwacje.";

// The rows of the identifier's view that hold every value of the map.
int wierszeInw(int identyfikator, const TvynRecord &rowne)
{
    // A result of -1 means the view could not be reached, while 0 means the count ran and found no
    // rows.
    TvynView *widok = AppIF ? AppIF->Views.Val(identyfikator) : nullptr;
    return widok ? widok->RecordCount(widok->MakeWhere(&rowne, QString())) : -1;
}

// The warehouse logic's mark of the count (0 frees it): its result.
int oznaczMagazyn(const QString &inw, int mgz, QWidget *owner)
{
    // The mark is set through the warehouse's own logic, with the warehouse as the object and the
    // stocktaking's id as inwId. The output map is required by the call but not read.
    TAppMapa p{{QStringLiteral("inwId"), inw}};
    TAppMapa w;
    return TLog::OperacjaObiektu(kMgz, sloty::mgz::kInwentaryzuj, &p, owner, mgz, &w);
}

}   // namespace

LogInw::LogInw() : TLog(IDX("MI_INW"))
{
    UstawPrawa(QStringLiteral("UPR_MGZ_STN_INW"));
    UstawOperacje(sloty::inw::kRozpocznijInwentaryzacje, &LogInw::RozpocznijInwentaryzacje, Polecenie::Dodaj);
    UstawOperacje(sloty::inw::kZakonczInwentaryzacje, &LogInw::ZakonczInwentaryzacje, Polecenie::Edytuj);
}

QString LogInw::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_INW_ID"));
}

QString LogInw::ListaBledow(int kod, const QString &)
{
    // These texts serve both operations: the quality-control code comes from the start, the two
    // mismatch codes from the closing procedure. A code not listed gives an empty text.
    switch (kod) {
    case iKONTROLA_JAKOSCI:
        return QStringLiteral("Nie można rozpocząć inwentaryzacji z uwagi na trwającą kontrolę jakości dostaw.");
    case iNIEZGODNOSC_EGZEMPLARZY:
        return QStringLiteral("Na jednej lub większej ilości pozycji inwentaryzacji występują niezgodności między "
                              "ilością rzeczywistą a ilością rzeczywistą wynikającą z zakładki \"Egzemplarze\" ");
    case iNIEZGODNOSC_PARTII:
        return QStringLiteral("Na jednej lub większej ilości pozycji inwentaryzacji występują niezgodności między "
                              "ilością rzeczywistą a ilością rzeczywistą wynikającą z zakładki \"Partie\" ");
    default: return {};
    }
}

void LogInw::ZmienDbTech(TvynDbTech *dbt)
{
    TLog::ZmienDbTech(dbt);
    // Everything the start writes has to be on the same connection. A further table, view or
    // procedure used by the start must be added to kRekordyStartu, or its work falls outside the
    // transaction.
    vyn::views::PrzeniesRekordy(kRekordyStartu, dbt);
    // Kept because wypelnijIOznacz passes the connection to the fill procedure explicitly.
    m_dbt = dbt;
}

int LogInw::RozpocznijInwentaryzacje(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    const QString mgz = AppLog::vynValue(params, QStringLiteral("mgzId"));
    // One lot in this warehouse that needs quality control and has not yet been checked is enough
    // to refuse the start. The test comes before the transaction, so a refusal leaves nothing to
    // undo.
    if (wierszeInw(IDX("MI_PRTKJK"),
                   {{QStringLiteral("FK_MGZ"), mgz},
                    {QStringLiteral("PRT_KONTROLA_JAKOSCI"), QStringLiteral("1")},
                    {QStringLiteral("SKONTROLOWANO"), QStringLiteral("0")}})
        > 0)
        return Blad(iKONTROLA_JAKOSCI, QString(), vynKmn::kmnInformacja);
    return vyn::views::WTransakcji(*this, [&] {
        TAppMapa wartosci{{QStringLiteral("FK_MGZ"), mgz}};
        const int inw = Dodaj(nullptr, &wartosci, owner);
        // The header must exist first, since the fill and the mark both take its id. A result of 0
        // or less from Dodaj is passed on and neither step runs.
        return inw > 0 ? wypelnijIOznacz(inw, mgz, owner) : inw;
    });
}

int LogInw::wypelnijIOznacz(int inw, const QString &mgz, QWidget *owner)
{
    // The fill answers no result code: the back-end's answer tells whether it ran.
    TvynStoredProc *wypelnij = AppIF->Procs.Val(IDX("SPI_P_IWP_WYPELNIJ"));
    TvynRecord we{{QStringLiteral("PI_INW_ID"), QString::number(inw)}};
    TvynRecord wy;
    if (!wypelnij || wypelnij->Execute(&we, &wy, m_dbt) < 0)
        return -1;
    // The warehouse is marked only after the fill has succeeded.
    const int oznaczony = oznaczMagazyn(QString::number(inw), mgz.toInt(), owner);
    // Success is reported as the header's id, and a mark result of 0 is turned into an error. For
    // header 42, a mark result of 1 gives 42, 0 gives -1 and -5 stays -5.
    return oznaczony > 0 ? inw : (oznaczony < 0 ? oznaczony : -1);
}

int LogInw::ZakonczInwentaryzacje(TAppMapa *params, QWidget *owner, int, TAppMapa *wynik)
{
    // Answering no returns 0 before anything has been read or changed.
    if (AppIF->Kom(QString::fromUtf8(kPytanie), vynKmn::kmnZapytanie) == vynKmn::odpNie)
        return 0;
    const QString inw = AppLog::vynValue(params, QStringLiteral("inwId"));
    const QString flaga = QStringLiteral("1");
    // Positions are checked first, leaving out those with DEFINIOWALNY_SZABLON set. MI_IPR is
    // queried only when no position is flagged, as one flagged row in either is enough to stop the
    // close.
    int niezgodne = wierszeInw(IDX("MI_IWP"),
                               {{QStringLiteral("DEFINIOWALNY_SZABLON"), QStringLiteral("0")},
                                {QStringLiteral("FK_INW"), inw},
                                {QStringLiteral("NIEZGODNOSC"), flaga}});
    if (niezgodne == 0)
        niezgodne =
            wierszeInw(IDX("MI_IPR"), {{QStringLiteral("FK_INW"), inw}, {QStringLiteral("NIEZGODNOSC"), flaga}});
    if (niezgodne > 0) {
        AppIF->Kom(QString::fromUtf8(kRezerwacje), vynKmn::kmnInformacja);
        return 0;
    }
    TAppMapa we{{QStringLiteral("PI_INW_ID"), inw}};
    TAppMapa wy;
    // The procedure's outputs are used on both paths: PO_IWP_ID when it reports a mismatch, the
    // ids of the difference documents when it succeeds.
    const int zamkniecie = AppLog::SPExecute(IDX("SPI_P_DEW_DPZ_INWENTARYZACJA"), &we, &wy);
    if (zamkniecie < 0) {
        // For the two mismatch codes the caller gets the offending position in ID_IWP, and the
        // user sees the text from ListaBledow. Other negative codes go back without a message from
        // here.
        if ((zamkniecie == iNIEZGODNOSC_PARTII || zamkniecie == iNIEZGODNOSC_EGZEMPLARZY) && wynik) {
            (*wynik)[QStringLiteral("ID_IWP")] = AppLog::vynValue(&wy, QStringLiteral("PO_IWP_ID"));
            Blad(zamkniecie, QString(), vynKmn::kmnInformacja);
        }
        return zamkniecie;
    }
    // The warehouse is released only once the close has gone through. Each earlier return leaves
    // it marked, so the count can go on.
    oznaczMagazyn(QStringLiteral("0"), AppLog::vynIntValue(params, QStringLiteral("mgzId"), 0), owner);
    AppIF->Kom(podsumowanieZakonczenia(wy), vynKmn::kmnInformacja);
    return 1;
}

// The close ends silently otherwise: the user learns which documents booked the differences, or
// that there were none to book.
QString LogInw::podsumowanieZakonczenia(const TAppMapa &wyniki)
{
    QStringList dokumenty;
    TvynTable *naglowki = vyn::views::Tabela(IDX("MI_DEW"));
    for (const auto &[wyjscie, rodzaj] :
         {std::pair{"PO_DEW_ROZCHOD", "niedobory"}, std::pair{"PO_DEW_PRZYCHOD", "nadwyżki"}}) {
        // A missing or zero id means no document of that kind was made. With PO_DEW_ROZCHOD = 15,
        // KOD "A1" and no PO_DEW_PRZYCHOD, the list holds just "A1 (niedobory)".
        const int dew = AppLog::vynIntValue(&wyniki, QLatin1String(wyjscie), 0);
        if (dew <= 0)
            continue;
        QString kod;
        if (naglowki)
            naglowki->SelectFieldPk(kod, QStringLiteral("KOD"), QString::number(dew));
        // The label needs fromUtf8 because "nadwyżki" has a letter outside Latin-1, while the
        // output names are plain ASCII.
        dokumenty << QStringLiteral("%1 (%2)").arg(kod.trimmed(), QString::fromUtf8(rodzaj));
    }
    if (dokumenty.isEmpty())
        return QStringLiteral("Inwentaryzacja została zakończona. Ilości policzone zgadzają się ze stanem w systemie, "
                              "więc nie utworzono dokumentów różnic.");
    return QStringLiteral("Inwentaryzacja została zakończona. Utworzono dokumenty różnic: ") + dokumenty.join(u", ")
        + u'.';
}
