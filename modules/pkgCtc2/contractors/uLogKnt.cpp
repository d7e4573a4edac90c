// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogKnt.h"

#include "Identifiers.h"
#include "uAppBrakFunkcji.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uCtcSloty.h"
#include "uvynInterface.h"
#include "uvynPomocLogiki.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"
#include "vynStringList.h"

#include <array>

namespace {

const QString kKod = QStringLiteral("KOD");
const QString kNip = QStringLiteral("NIP");
const QString kNipKraj = QStringLiteral("NIP_KRAJ");
const QString kRabat = QStringLiteral("RABAT");
const QString kHaslo = QStringLiteral("HASLO");
// Negative, so that the callers' "<= 0" tests read them as refusals. Their messages stand in
// ListaBledow, and a new code needs an entry there.
constexpr int iBEZ_PRZEDROSTKA = -901;
constexpr int iNIE_EDYTOWAC = -902;
constexpr int iKOD_ISTNIEJE = -903;
constexpr int iBRAK_CENNIKA = -905;

using P = TPrzeniesienie;

// The records the edit transaction moves, in this order: the contractor, its bank accounts,
// prices, contact persons, addresses (a table only), group memberships and customer product names.
std::array<TPrzeniesienie, 13> rekordyTransakcji()
{
    // The array's size has to match the number of entries: with fewer, value-initialised ones
    // would fill the end and be walked by ZmienDbTech like the rest.
    const int knt = IDX("MI_KNT"), rbn = IDX("MI_RBN"), cen = IDX("MI_CEN"), okn = IDX("MI_OKN");
    const int k2k = IDX("MI_K2K"), pod = IDX("MI_POD");
    return {{{P::Tabela, knt},
             {P::Widok, knt},
             {P::Tabela, rbn},
             {P::Widok, rbn},
             {P::Tabela, cen},
             {P::Widok, cen},
             {P::Tabela, okn},
             {P::Widok, okn},
             {P::Tabela, IDX("MI_ADR")},
             {P::Tabela, k2k},
             {P::Widok, k2k},
             {P::Tabela, pod},
             {P::Widok, pod}}};
}

// Most numbers in the list name both a table and a view, so the kind decides which dictionary is
// asked. AppIF must not be null here; ZmienDbTech tests it first.
bool zbudowany(const TPrzeniesienie &p)
{
    return p.rekord == P::Tabela ? AppIF->Tables.Val(p.numer) != nullptr : AppIF->Views.Val(p.numer) != nullptr;
}

// KRAJ_STATUS as a whole number: empty or not a number counts as 0 (domestic).
int statusKraju(const TAppMapa *wartosci)
{
    bool ok = false;
    const int status = AppLog::vynValue(wartosci, QStringLiteral("KRAJ_STATUS")).trimmed().toInt(&ok);
    return ok ? status : 0;
}

}   // namespace

LogKnt::LogKnt() : TLog(IDX("MI_KNT"))
{
    // The same codes are the defaults that TfmKntLst::AfterCreate gives for inserting, updating
    // and deleting, so a change of rights concerns both places.
    UstawPrawa(
        {QStringLiteral("UPR_CRM_KNT_EDC"), QStringLiteral("UPR_CRM_KNT_EDC"), QStringLiteral("UPR_CRM_KNT_USW")});
    // The commands given here carry the rights of the slots. UstawCennik does not call Prawo in
    // its own body, hence its registration under the edit command.
    UstawOperacje(sloty::knt::kEksportujKontrahenta, &LogKnt::EksportujKontrahenta, TylkoOdczyt);
    UstawOperacje(sloty::knt::kUstawCennik, &LogKnt::UstawCennik, Polecenie::Edytuj);
}

QString LogKnt::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_KNT_ID"));
}

QString LogKnt::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(
        kod,
        {{iBEZ_PRZEDROSTKA, "Dla kontrahenta innego niż krajowy należy wypełnić pole przedrostka NIP"},
         {iNIE_EDYTOWAC, "Nie można edytować tego kontrahenta!"},
         {iKOD_ISTNIEJE, "Pole 'Kod' powinno mieć unikalną wartość."},
         {-904, "Nie można eksportować kontrahentów!"},
         {iBRAK_CENNIKA, "Wybrany cennik nie istnieje."}});
}

// A positive result lets the save go on; 0 or a negative code refuses it, with pole naming the
// field at fault. The password step stands last because it rewrites HASLO in the caller's map:
// done earlier, a later refusal would leave a digest there, and the next attempt would digest the
// digest.
int LogKnt::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool, bool usuwanie)
{
    if (usuwanie)
        return 1;
    // KRAJ_STATUS 1 or 2 without a prefix is refused; an empty status counts as 0 and passes.
    if (AppLog::vynValue(wartosci, kNipKraj).isEmpty() && statusKraju(wartosci) > 0)
        return vyn::views::Odmowa(*this, kNipKraj, iBEZ_PRZEDROSTKA, pole);
    if (const int kod = vyn::views::SprawdzUnikalnosc(*this, kKod, wartosci, pk, iKOD_ISTNIEJE, pole); kod <= 0)
        return kod;
    // The conditions are evaluated left to right, so the question appears only for a number that
    // is filled in and already taken. A duplicate is thus allowed after "Tak"; a different answer
    // refuses the save.
    if (!AppLog::vynValue(wartosci, kNip).isEmpty() && !vyn::views::Unikalne(Tabela(), kNip, wartosci, pk)
        && AppIF->Kom(QStringLiteral("Kontrahent o podanym numerze NIP już istnieje! Czy kontynuować?"),
                      vynKmn::kmnOstrzezenie)
            != vynKmn::odpTak) {
        pole = kNip;
        return 0;
    }
    // A discount of 99.99 passes, 100 is refused.
    if (AppLog::vynStrToDouble(AppLog::vynValue(wartosci, kRabat), 0) >= 100) {
        AppIF->Kom(QStringLiteral("Niepoprawna wartość rabatu."), vynKmn::kmnInformacja);
        pole = kRabat;
        return 0;
    }
    // skrotHasla has shown its own message by then, so only the field and the 0 are returned.
    if (!skrotHasla(pk, wartosci)) {
        pole = kHaslo;
        return 0;
    }
    return 1;
}

int LogKnt::ZapiszWiele(const QString &pkList, TAppMapa *wartosci, bool sprawdzaj)
{
    // A password given for several contractors is always new to them.
    if (!skrotHasla(QString(), wartosci))
        return 0;
    return TLog::ZapiszWiele(pkList, wartosci, sprawdzaj);
}

// Works on the caller's map in place, in spite of being const. A null map or one without HASLO is
// accepted untouched, so a save that does not concern the password leaves it alone.
bool LogKnt::skrotHasla(const QString &pk, TAppMapa *wartosci) const
{
    // The default iterator only fills the null case and must not be compared with end(); the next
    // condition tests the pointer first.
    const auto it = wartosci ? wartosci->find(kHaslo) : TAppMapa::iterator();
    if (!wartosci || it == wartosci->end())
        return true;
    // An empty text has a valid MD5 digest of its own, so without this branch clearing the field
    // would store a password instead of removing it.
    if (it->second.isEmpty()) {
        it->second = QStringLiteral("_@NULL");
        return true;
    }
    // Stays empty for a new row (key empty or "0"). The value in the map is not empty at this
    // point, so the comparison below cannot match by accident.
    QString zapisane;
    if (!pk.isEmpty() && pk != QLatin1String("0") && Tabela())
        Tabela()->SelectFieldPk(zapisane, kHaslo, pk);
    // The form shows the stored digest: saved unchanged, it stays as it is.
    if (it->second == zapisane)
        return true;
    // GetMd5 may return something other than a digest; JestMd5 tells them apart, and the text goes
    // to the log. On that path the map still holds the password as typed, so a caller must not
    // save after false.
    const QString skrot = AppLog::GetMd5(it->second);
    if (!AppLog::JestMd5(skrot)) {
        IF->Log->Error(QStringLiteral("[LogKnt] Brak biblioteki skrótu hasła: ") + skrot);
        AppIF->Kom(QStringLiteral("Nie można zapisać hasła kontrahenta: brak biblioteki szyfrującej."),
                   vynKmn::kmnInformacja);
        return false;
    }
    it->second = skrot;
    return true;
}

// A positive result is the key of the new row. Dodaj and Klonuj call this inside WTransakcji and
// hand a result of 0 or less back without opening the form.
int LogKnt::WstawNowyRekord()
{
    TAppMapa wartosci{{QStringLiteral("ILOSC_KOPII_DOKUMENTOW"), AppLog::kJeden}};
    QString pole;
    return Zapisz(false, QStringLiteral("0"), pole, &wartosci, false, false);
}

// id is the row the form is opened on, kontrahent serves the log text alone. They name the same
// row for Dodaj and Edytuj, but for Klonuj id is the source and kontrahent the new row.
int LogKnt::formularz(int kontrahent, const QString &id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    const int n = IDX("MI_KNT");
    // Without the form the user is told so; the placeholder row goes with the transaction.
    if (!AppIF->Edits.Exs(n)) {
        FunkcjaNiedostepna(QStringLiteral("[LogKnt] formularz edycji kontrahenta (%1)").arg(kontrahent));
        return -1;
    }
    return AppIF->Edits.Val(n)(n, true, id, params, wartosci, owner);
}

int LogKnt::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // Checked before WTransakcji, so a refused right starts no transaction and inserts no row.
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    return vyn::views::WTransakcji(*this, [&] {
        const int nowy = WstawNowyRekord();
        return nowy > 0 ? formularz(nowy, QString::number(nowy), params, wartosci, owner) : nowy;
    });
}

int LogKnt::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id)); prawo <= 0)
        return prawo;
    // A row that is gone reads as a system one.
    QString systemowy = AppLog::kJeden;
    // If the table is missing or the key is not found, the "1" set above stays and the edit is
    // refused with -902, just as for a system contractor.
    if (Tabela())
        Tabela()->SelectFieldPk(systemowy, QStringLiteral("SYSTEMOWY"), QString::number(id));
    if (systemowy == AppLog::kJeden)
        return Blad(iNIE_EDYTOWAC, QString(), vynKmn::kmnInformacja);
    return vyn::views::WTransakcji(*this, [&] { return formularz(id, QString::number(id), params, wartosci, owner); });
}

int LogKnt::EdytujWiele(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Edytuj); prawo <= 0)
        return prawo;
    const int wiele = IDX("MI_KNT_");
    if (!AppIF->Edits.Exs(wiele)) {
        FunkcjaNiedostepna(QStringLiteral("[LogKnt] formularz edycji wielu kontrahentów"));
        return -1;
    }
    return AppIF->Edits.Val(wiele)(IDX("MI_KNT"), true, QStringLiteral("0"), params, wartosci, owner);
}

int LogKnt::Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, QString::number(id), wartosci); prawo <= 0)
        return prawo;
    TAppMapa wlasneW, wlasneP;
    TAppMapa *w = wartosci ? wartosci : &wlasneW;
    TAppMapa *p = params ? params : &wlasneP;
    return vyn::views::WTransakcji(*this, [&] {
        const int nowy = WstawNowyRekord();
        if (nowy <= 0)
            return nowy;
        // Copies the memberships, which needs the new key and therefore follows the insert. A
        // source in groups 4 and 7 passes "4,7" to MultiInsert; with no groups, or when the list
        // cannot be read, the cloning goes on without them.
        TvynTable *czlonkostwa = AppIF->Tables.Val(IDX("MI_K2K"));
        if (czlonkostwa) {
            const TAppMapa zrodlo{{QStringLiteral("FK_K2K_KNT"), QString::number(id)}};
            vyn::data::StringList grupy;
            if (czlonkostwa->SelectListWhere(&grupy, QStringLiteral("FK_K2K_KGR"),
                                             czlonkostwa->MakeWhere(&zrodlo, QString()), false, false, false)
                > 0)
                AppLog::MultiInsert(QStringLiteral("MI_K2K"), QStringLiteral("FK_K2K_KNT"), QString::number(nowy),
                                    QStringLiteral("FK_K2K_KGR"), grupy.texts().join(u','));
        }
        (*w)[QStringLiteral("NOWY")] = AppLog::kJeden;
        (*p)[QStringLiteral("_@PK_VALUE")] = QString::number(nowy);
        // Cloning contractor 15 into the new row 203 opens the form on "15", while _@PK_VALUE
        // carries "203".
        return formularz(nowy, QString::number(id), p, w, owner);
    });
}

void LogKnt::ZmienDbTech(TvynDbTech *dbt)
{
    if (!AppIF || !dbt)
        return;
    const auto rekordy = rekordyTransakcji();
    // The bank-account and price records belong to modules that may be absent.
    for (const TPrzeniesienie &p : rekordy)
        if (!zbudowany(p) && IF && IF->Log)
            IF->Log->Info(
                QStringLiteral("[LogKnt::ZmienDbTech] Pominięto rekord %1 identyfikatora %2 (brak w słowniku).")
                    .arg(p.rekord == P::Tabela ? QStringLiteral("tabeli") : QStringLiteral("widoku"))
                    .arg(p.numer));
    // The loop above only logs; the whole list is passed on, records that are not built included.
    PrzeniesRekordy(rekordy, dbt);
}

// FormatNip("PL", " 123-456 ", 1) gives "PL 123456", and "PL 123-456" in another mode. The outer
// trim removes the joining blank when one part is empty.
QString LogKnt::FormatNip(const QString &przedrostek, const QString &numer, int tryb)
{
    QString nr = numer.trimmed();
    if (tryb == 1)
        nr.remove(u'-');
    return QString(przedrostek.trimmed() + u' ' + nr).trimmed();
}

int LogKnt::EksportujKontrahenta(TAppMapa *, QWidget *, int, TAppMapa *)
{
    return 0;
}

int LogKnt::UstawCennik(TAppMapa *params, QWidget *, int id, TAppMapa *)
{
    bool liczba = false;
    // A missing or non-numeric FK_CNN leaves liczba false and is answered like a price list that
    // does not exist.
    const int cennik = AppLog::vynValue(params, QStringLiteral("FK_CNN")).trimmed().toInt(&liczba);
    TvynTable *cenniki = AppIF ? AppIF->Tables.Val(IDX("MI_CNN")) : nullptr;
    if (!liczba || cennik <= 0 || !cenniki || !cenniki->PkExists(QString::number(cennik)))
        return Blad(iBRAK_CENNIKA, QString(), vynKmn::kmnInformacja);
    // Unlike the price list's refusal, this one shows no message.
    if (id <= 0 || !Tabela() || !Tabela()->PkExists(QString::number(id)))
        return -1;
    // The map holds this single column, so the password step finds no HASLO. Zapisz is called
    // directly, without the SYSTEMOWY test made in Edytuj, which is how a system contractor can
    // get a price list too.
    TAppMapa wartosci{{QStringLiteral("FK_CNN"), QString::number(cennik)}};
    QString pole;
    return Zapisz(true, QString::number(id), pole, &wartosci, false, false);
}
