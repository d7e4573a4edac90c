// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogDfn.h"

#include "Convert.h"
#include "FbError.h"
#include "FbProcedure.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "Identifiers.h"
#include "uAppBrakFunkcji.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uStlPomoc.h"
#include "uStlPrawa.h"
#include "uStlSloty.h"
#include "uvynDbTechIBC.h"
#include "uvynFireBirdErrorCodes.h"
#include "uvynPomocLogiki.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"

namespace {

// Takes a dunning document from creation through approval to printing. Dodaj asks for the
// contractor first, then inserts the header and has the positions confirmed inside one
// transaction. ZatwierdzDokument checks the right and opens the transaction in which Zatwierdz
// locks the header, sets its status and, for an interest note, produces the receivable.
// SprawdzPoprawnosc guards the values of a header, and failures come back as the class's error
// codes, whose texts ListaBledow supplies. The steps share one back-end only because ZmienDbTech
// moves every record listed in kRekordy together.
const vyn::views::TKomunikat kBledyDokumentow[] = {
    {LogDfn::iBRAK_KONTRAHENTA, "Proszę wybrać kontrahenta."},
    {LogDfn::iBRAK_DOKUMENTU, "Błąd wewnętrzny. Nie znaleziono dokumentu do zatwierdzenia!"},
    {LogDfn::iBLAD_ROZRACHUNKU, "Błąd wewnętrzny. Nie udało się dodać rozrachunku na podstawie noty odsetkowej!"},
    {LogDfn::iZATWIERDZONY, "Dokument jest już zatwierdzony!"},
    {LogDfn::iBRAK_ROZRACHUNKOW, "Brak rozrachunków spełniających ustalone kryteria dokumentu PON/NOT!"},
};

// The records moved with the logic object, in the order moved.
constexpr TPrzeniesienie kRekordy[] = {
    {TPrzeniesienie::Tabela, IDX("MI_DFN")},
    {TPrzeniesienie::Widok, IDX("MI_DFN")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_DFN_GEN_RZR")},
    {TPrzeniesienie::Tabela, IDX("MI_RZR")},
    {TPrzeniesienie::Widok, IDX("MI_RZR")},
    {TPrzeniesienie::Tabela, IDX("MI_DFP")},
    {TPrzeniesienie::Widok, IDX("MI_DFP")},
};

// The defaults of a new document from the company configuration, by the values' column.
constexpr std::pair<const char *, const char *> kDomyslne[] = {
    {"MIN_ZWLOKA", "DFN_MIN_ZWLOKA"},
    {"MIN_KWOTA", "DFN_MIN_KWOTA"},
    {"STOPA", "DFN_ODSETKI_STAWKA"},
};


// STATUS and FK_DKM of the header, read under a lock of its row in the transaction of the table's
// back-end: a second approval of the same document waits for this one's end or is refused.
struct TNaglowek
{
    int wynik = -1;   // 1 read, 0 no such row, below 0 refused (shown)
    QString status, rodzaj;
};

// Reads the header through the table's own connection and transaction, so the lock belongs to the
// same transaction as the later status update. Without such a back-end or its connection wynik
// keeps -1 and no query is run.
TNaglowek naglowekZBlokada(TvynTable *tabela, int klucz)
{
    TNaglowek n;
    auto *ibc = tabela ? dynamic_cast<TvynDbTechIBC *>(tabela->getDbT()) : nullptr;
    if (!ibc || !ibc->MainConnection())
        return n;
    vyn::fb::FbStatement st(*ibc->MainConnection());
    const QString sql =
        QStringLiteral("SELECT STATUS, FK_DKM FROM ") + tabela->getName() + QStringLiteral(" WHERE ID = ? WITH LOCK");
    vyn::fb::FbTransaction &tr = ibc->getTransaction();
    // The chain stops at the first step that fails. Its false result alone can't tell a missing
    // row from an error, which is why lastError is asked before wynik becomes 0.
    const bool odczytany = st.prepare(tr, sql) && st.bindAll({klucz}) && st.execute(tr) && st.fetch();
    if (const vyn::fb::FbError &blad = st.lastError()) {
        if (IF && IF->Log)
            IF->Log->Error(QStringLiteral("[LogDfn] Zatwierdz: ") + blad.toString());
        if (AppIF)
            AppIF->Kom(TvynFireBirdErrorCodes::komunikatBledu(blad), vynKmn::kmnInformacja, 0);
        // A row held by another transaction gets its own code, so the caller can tell it from
        // other database errors, which give -1. Zatwierdz passes either on as its result.
        const bool zablokowany =
            blad.kind == vyn::fb::FbErrorKind::LockConflict || blad.kind == vyn::fb::FbErrorKind::UpdateConflict;
        n.wynik = zablokowany ? TLog::iREKORD_ZABLOKOWANY : -1;
        return n;
    }
    n.wynik = odczytany ? 1 : 0;
    if (odczytany) {
        // The fields are read by position and must keep the order of the SELECT: 0 is STATUS, 1 is
        // FK_DKM. They are trimmed because they are later compared as exact texts.
        n.status = vyn::fb::regionalText(st, 0).trimmed();
        n.rodzaj = vyn::fb::regionalText(st, 1).trimmed();
    }
    // This ends the reading only. Firebird holds the row lock until the transaction ends, so the
    // status can still be written under it.
    st.closeCursor();
    return n;
}

// Gives the id of a system document kind as text, the form in which FK_DKM is read and compared.
QString rodzajSystemowy(const char *kod)
{
    return QString::number(LogCommon::DokumentSystemowy(QLatin1String(kod)));
}

}   // namespace

LogDfn::LogDfn() : TLog(IDX("MI_DFN"))
{
    UstawPrawa(stl::kPrawoDokumentow);
    // Approval is registered with PrawoWSlocie because ZatwierdzDokument asks for the edit right
    // itself; printing is registered as read-only.
    UstawOperacje(sloty::dfn::kZatwierdzDokument, &LogDfn::ZatwierdzDokument, PrawoWSlocie);
    UstawOperacje(sloty::dfn::kDrukujDfn, &LogDfn::DrukujDfn, TylkoOdczyt);
}

QString LogDfn::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_DFN_ID"));
}

QString LogDfn::ListaBledow(int kod, const QString &szczegoly)
{
    // This code is answered before the table because its text needs the day put into it;
    // kBledyDokumentow has no entry for it.
    if (kod == iBRAK_ODSETEK_USTAWOWYCH)
        return QStringLiteral("Brak stopy odsetek ustawowych na dzień %1: odsetek nie naliczono. Proszę uzupełnić "
                              "słownik Odsetki ustawowe w menu Kartoteki-> Finanse")
            .arg(szczegoly);
    return vyn::views::TekstBledu(kod, kBledyDokumentow);
}

// Deleting passes at once. For other changes the contractor is checked first and then, for
// statutory interest only, the rate on the issue date; a refusal puts the offending column in
// pole.
int LogDfn::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &pole, bool, bool usuwanie)
{
    if (usuwanie)
        return 1;
    if (stl::Wartosc(wartosci, "FK_KNT").trimmed() == u"0")
        return vyn::views::Odmowa(*this, QStringLiteral("FK_KNT"), iBRAK_KONTRAHENTA, pole);
    if (stl::Wartosc(wartosci, "SPOSOB_NAL_ODSETEK").trimmed() == AppLog::kJeden) {
        QDate dzien;
        vyn::rtl::TryStrToDate(stl::Wartosc(wartosci, "DATA_WYSTAWIENIA").trimmed(), dzien);
        // StawkaUstawowaNaDzien also answers false for an invalid day, so a dzien left invalid by
        // the parsing is refused here too.
        if (!StawkaUstawowaNaDzien(dzien)) {
            pole = QStringLiteral("SPOSOB_NAL_ODSETEK");
            return Blad(iBRAK_ODSETEK_USTAWOWYCH, vyn::rtl::DateToStr(dzien), vynKmn::kmnInformacja);
        }
    }
    return 1;
}

bool LogDfn::StawkaUstawowaNaDzien(const QDate &dzien)
{
    TvynTable *stopy = vyn::views::Tabela(IDX("MI_OUS"));
    if (!stopy || !dzien.isValid())
        return false;
    // A parsed date, written back by the program: no text of the user's reaches the statement.
    const QString d = dzien.toString(QStringLiteral("yyyy-MM-dd"));
    QString ile;
    // Both ends of a period count as covered: a period from 2024-01-01 to 2024-06-30 matches
    // 2024-06-30 but not 2024-07-01.
    stopy->SelectFieldWhere(ile, QStringLiteral("COUNT(*)"),
                            QStringLiteral(" WHERE DATA_OD <= '%1' AND DATA_DO >= '%1'").arg(d));
    // A count that can't be read as a number is taken as 0, which means no rate and so a refusal.
    return vyn::rtl::StrToIntDef(ile.trimmed(), 0) > 0;
}

// Limits the list to one document by writing the link field and its value into the caller's
// params, which stay changed afterwards. Without AppIF the result is -1, which Dodaj treats as not
// confirmed.
int LogDfn::pokazPozycje(int lista, const QString &id, TAppMapa &params, QWidget *owner)
{
    params[QStringLiteral("_@FK_FIELD")] = QStringLiteral("FK_DFN");
    params[QStringLiteral("_@FK_VALUE")] = id;
    constexpr int kDfp = IDX("MI_DFP");
    return AppIF ? AppIF->fmLista(lista, false, kDfp, kDfp, &params, owner) : -1;
}

int LogDfn::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    TAppMapa lokalne;
    TAppMapa *v = wartosci ? wartosci : &lokalne;
    TAppMapa lista{{QStringLiteral("_@NO_DETAILS"), AppLog::kJeden}};
    constexpr int kKnt = IDX("MI_KNT");
    // The contractor is chosen before the transaction is opened, so none is held while the user is
    // looking. A result of 0 or below ends the adding with nothing written.
    const int kontrahent = AppIF ? AppIF->fmLista(kKnt, true, kKnt, kKnt, &lista, owner) : -1;
    if (kontrahent <= 0)
        return 0;
    return vyn::views::WTransakcji(*this, [&] {
        // try_emplace keeps a value the caller has already supplied; the choice and the configured
        // defaults fill only the columns that are absent.
        v->try_emplace(QStringLiteral("FK_KNT"), QString::number(kontrahent));
        // A configuration without the value leaves the form's own default.
        for (const auto &[kolumna, konfiguracja] : kDomyslne)
            if (const QString wartosc = AppLog::Konfiguracja(QLatin1String(konfiguracja)); !wartosc.isEmpty())
                v->try_emplace(QLatin1String(kolumna), wartosc);
        const int id = TLog::Dodaj(params, v, owner);
        if (id <= 0)
            return 0;
        TvynTable *pozycje = vyn::views::Tabela(IDX("MI_DFP"));
        if (!pozycje)
            return -1;
        const QString klucz = QString::number(id);
        // The database wrote the positions with the header; none: no receivable met the criteria.
        TvynRecord wiersz;
        if (pozycje->SelectRecordWhere(&wiersz, QStringLiteral(" WHERE FK_DFN = ") + klucz, true) <= 0
            || wiersz.empty())
            return Blad(iBRAK_ROZRACHUNKOW, QString(), vynKmn::kmnInformacja);
        // The map still holds the contractor list's _@NO_DETAILS, which must not reach the
        // positions window.
        lista.clear();
        lista[QStringLiteral("_@TRANSACTION")] = AppLog::kJeden;
        lista[QStringLiteral("_@LISTA_ZATWIERDZ")] = AppLog::kJeden;
        const int potwierdzone = pokazPozycje(IDX("MI_DFPZAL"), klucz, lista, owner);
        // Only a positive answer from the window yields the new id. With document 42, an answer of
        // 1 returns 42, while 0 or -1 is handed on unchanged as the transaction's result.
        return potwierdzone > 0 ? id : potwierdzone;
    });
}

// Opens the positions window in place of a header form, so the passed params and values are
// ignored.
int LogDfn::Edytuj(int id, TAppMapa *, TAppMapa *, QWidget *owner)
{
    const QString klucz = QString::number(id);
    if (const int prawo = Prawo(Polecenie::Edytuj, klucz); prawo <= 0)
        return prawo;
    TAppMapa params;
    return pokazPozycje(IDX("MI_DFPZAL"), klucz, params, owner);
}

void LogDfn::ZmienDbTech(TvynDbTech *dbt)
{
    // The procedure and the receivable's records move too, because Zatwierdz uses them right after
    // the status update and they have to see that uncommitted change.
    PrzeniesRekordy(kRekordy, dbt);
}

int LogDfn::ZatwierdzDokument(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    // The document comes from DFN_ID in the parameters; the slot's own id argument is not used.
    const QString id = AppLog::vynValue(params, QStringLiteral("DFN_ID")).trimmed();
    if (const int prawo = Prawo(Polecenie::Edytuj, id); prawo <= 0)
        return prawo;
    return vyn::views::WTransakcji(*this, [&] { return Zatwierdz(id, owner); });
}

int LogDfn::Zatwierdz(const QString &id, QWidget *owner)
{
    int klucz = 0;
    bool liczba = false;
    klucz = id.toInt(&liczba);
    // A text that is not a number above 0, such as "abc" or "0", skips the query and is treated
    // like a missing row, ending in iBRAK_DOKUMENTU.
    const TNaglowek naglowek = liczba && klucz > 0 ? naglowekZBlokada(Tabela(), klucz) : TNaglowek{0, {}, {}};
    if (naglowek.wynik < 0)
        return naglowek.wynik;
    if (naglowek.wynik == 0)
        return Blad(iBRAK_DOKUMENTU, QString(), vynKmn::kmnInformacja);
    // This test holds because the row is already locked: no other approval can change STATUS
    // between the reading and the update below.
    if (naglowek.status == AppLog::kJeden)
        return Blad(iZATWIERDZONY, QString(), vynKmn::kmnInformacja);
    TvynRecord status{{QStringLiteral("STATUS"), AppLog::kJeden}};
    QString pole;
    const int zapis =
        Tabela()->UpdateWhere(&status, pole, QStringLiteral(" WHERE ID = ") + QString::number(klucz), false);
    // A failed update, or a document that is not an interest note, ends here with the update's
    // result.
    if (zapis < 0 || naglowek.rodzaj != rodzajSystemowy("NOT"))
        return zapis;
    // Only an explicit "0" turns the receivable off; an empty setting still creates it.
    if (AppLog::Konfiguracja(QStringLiteral("DFN_NOTA_RZR")).trimmed() == u"0")
        return zapis;
    TAppMapa we{{QStringLiteral("PI_ID_DFN"), QString::number(klucz)}}, wy;
    if (AppLog::SPExecute(IDX("SPI_P_DFN_GEN_RZR"), &we, &wy) < 0)
        return Blad(iBLAD_ROZRACHUNKU, QString(), vynKmn::kmnInformacja);
    const int rzr = AppLog::vynIntValue(&wy, QStringLiteral("PO_RZR_ID"), 0);
    constexpr int kRzr = IDX("MI_RZR");
    const TEditFormOpener otwieracz = AppIF ? AppIF->Edits.Val(kRzr) : TEditFormOpener();
    // A missing id, or no edit form registered for receivables, is reported as the same error as a
    // failed procedure, since the receivable can't be shown for saving.
    if (rzr <= 0 || !otwieracz)
        return Blad(iBLAD_ROZRACHUNKU, QString(), vynKmn::kmnInformacja);
    // The user's saving of the receivable is the approval's result.
    return otwieracz(kRzr, true, QString::number(rzr), nullptr, nullptr, owner);
}

int LogDfn::DrukujDfn(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    const TAppMapa naglowek = vyn::views::RekordKlucza(Tabela(), QString::number(id));
    const QString rodzaj = stl::Wartosc(naglowek, "FK_DKM").trimmed();
    TAppMapa lokalne;
    TAppMapa *p = params ? params : &lokalne;
    // The print group follows the document kind, but a group already in the caller's params stays.
    // A header without a kind adds no group.
    if (!rodzaj.isEmpty() && rodzaj == rodzajSystemowy("PON"))
        p->try_emplace(QStringLiteral("_@WSC_GRUPA"), QStringLiteral("23"));
    else if (!rodzaj.isEmpty() && rodzaj == rodzajSystemowy("NOT"))
        p->try_emplace(QStringLiteral("_@WSC_GRUPA"), QStringLiteral("21"));
    constexpr int kWydruk = IDX("PI_DFN");
    const TPrintOpener wydruk = AppIF ? AppIF->Prints.Val(kWydruk) : TPrintOpener();
    // Without a registered print the function is reported as unavailable and the result is -1.
    if (!wydruk) {
        FunkcjaNiedostepna(QStringLiteral("[LogDfn] wydruk dokumentu PI_DFN"));
        return -1;
    }
    return wydruk(id, IDX("MI_DFNPRN"), stl::Wartosc(naglowek, "KOD"), owner, p, nullptr);
}
