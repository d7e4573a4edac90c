// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogMdf.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogWyrazenia.h"
#include "uLogPrzeniesienie.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPomocLogiki.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"
#include "vynStringList.h"

#include <QRegularExpression>
#include <array>

namespace {

using vyn::views::TKomunikat;
// The codes are negative because the callers take a result of 0 or less as not done, while a
// positive one is success or a new record's key. Each code needs its text in kBledyMdf, where
// ListaBledow looks it up.
constexpr int iMDF_KOD = -201;
constexpr int iMDF_BEZ_SYMBOLI = -202;
constexpr int iMDF_UZYWANA = -203;
constexpr std::array<TKomunikat, 3> kBledyMdf{{
    {iMDF_KOD, "Pole 'Kod' powinno mieć unikalną wartość"},
    {iMDF_BEZ_SYMBOLI, "Tabela musi posiadać przynajmniej jeden symbol!"},
    {iMDF_UZYWANA, "Tabela nie może zostać usunięta! Jest on wykorzystywana przez wzór."},
}};
const QString kFunkcjaMdf = QStringLiteral("Mdf_Zmienne_z_macierza");

// The rows of the view whose column holds the key.
bool jestWierszMdf(TvynView *widok, const char *kolumna, int klucz)
{
    // A view that is not there counts as one without matching rows, so callers need no test of
    // their own.
    if (!widok)
        return false;
    const TAppMapa warunek{{QLatin1String(kolumna), QString::number(klucz)}};
    return widok->RecExists(widok->MakeWhere(&warunek, QString()));
}

// The variable's key in the configuration's variables ("Knf_Id_Zmiennej"), 0 for none.
QString idZmiennej(const QString &nazwa)
{
    const QString funkcja = QStringLiteral("Knf_Id_Zmiennej");
    TvynParametry p(QStringLiteral("ZMIENNA"), nazwa);
    // No interface, an unregistered function and a result that is not a number all end as "0", the
    // same as an unknown variable.
    return QString::number(IF && IF->Funkcje.Exs(funkcja) ? IF->F(funkcja, &p).toInt() : 0);
}

// The trimmed texts of one column. An absent view gives an empty list. Trimming lets the names be
// compared with those taken from a formula, but two texts that differ only in spaces come out
// equal.
QStringList tekstyMdf(TvynView *widok, const char *kolumna, const QString &warunek, bool rozne)
{
    vyn::data::StringList lista;
    if (widok)
        widok->SelectListWhere(&lista, QLatin1String(kolumna), warunek, false, rozne, false);
    QStringList wynik;
    for (const vyn::data::StringItem &w : lista)
        wynik << w.text.trimmed();
    return wynik;
}

}   // namespace

LogMdf::LogMdf() : TLog(IDX("MI_MDF"))
{
    UstawPrawa(QStringLiteral("UPR_PRD_RCP"));
    // The registered function holds this object's address, so the logic object must live as long
    // as anyone may call the function by its name.
    if (IF)
        IF->Funkcje.Ins(kFunkcjaMdf, [this](TvynParametry *p) { return Mdf_Zmienne_z_macierza(p); });
}

QString LogMdf::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_MDF_ID"));
}

QString LogMdf::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod, kBledyMdf);
}

// A deletion is checked only for use and never reaches the other tests. A save needs a unique code
// first, then at least one symbol; only the code error names its field in pole, as the symbols
// belong to no single field.
int LogMdf::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool, bool usuwanie)
{
    const int id = pk.toInt();
    if (usuwanie)
        return MdfZostalaWykorzystanaWMdn(id) ? Blad(iMDF_UZYWANA, QString(), vynKmn::kmnInformacja) : 1;
    if (!Tabela()->ValueIsUnique(QStringLiteral("KOD"), AppLog::vynValue(wartosci, QStringLiteral("KOD")), pk,
                                 QString())) {
        pole = QStringLiteral("KOD");
        return Blad(iMDF_KOD, QString(), vynKmn::kmnInformacja);
    }
    if (!SaPrzedzialy(id))
        return Blad(iMDF_BEZ_SYMBOLI, QString(), vynKmn::kmnInformacja);
    return 1;
}

// Writes the row before the form opens, because symbols refer to their table by its key in
// FK_MPZ_MDF and need that key to exist. A code given by the caller stays, since emplace adds the
// empty one only when "KOD" is absent. The callers take the result as the new key when it is above
// 0.
int LogMdf::WstawPustyRekord(TAppMapa *, TAppMapa *wartosci)
{
    TAppMapa puste;
    TAppMapa *w = wartosci ? wartosci : &puste;
    w->emplace(QStringLiteral("KOD"), QString());
    QString pole;
    return Zapisz(false, QStringLiteral("0"), pole, w, false, false);
}

int LogMdf::formularz(const QString &id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    const int n = Identyfikator();
    // Without a registered form the failure is logged with the record's key and -1 goes back
    // through the transaction helper as the result.
    if (!AppIF->Edits.Exs(n)) {
        IF->Log->Error(QStringLiteral("[LogMdf] Brak formularza edycji tabeli zużycia (%1).").arg(id));
        return -1;
    }
    return AppIF->Edits.Val(n)(n, true, id, params, wartosci, owner);
}

int LogMdf::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // The right is tested before anything is written or a transaction begun, and the refusal's own
    // code goes back to the caller.
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    TAppMapa lokalneParametry, lokalneWartosci;
    TAppMapa *p = params ? params : &lokalneParametry;
    // The parameters carry the variable's name and the values its key: the same entry "ZMIENNA"
    // means a text in one map and a number in the other. Swapping the maps would store the wrong
    // one.
    TAppMapa *w = wartosci ? wartosci : &lokalneWartosci;
    (*w)[QStringLiteral("ZMIENNA")] = idZmiennej(AppLog::vynValue(p, QStringLiteral("ZMIENNA")));
    // The empty row and the form's work share one transaction. If the row cannot be written the
    // form does not open, and the code of 0 or less becomes the result.
    return vyn::views::WTransakcji(*this, [&] {
        const int nowy = WstawPustyRekord(p, w);
        if (nowy <= 0)
            return nowy;
        (*p)[QStringLiteral("_@PK_VALUE")] = QString::number(nowy);
        return formularz(QString::number(nowy), p, w, owner);
    });
}

int LogMdf::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id)); prawo <= 0)
        return prawo;
    TAppMapa lokalneWartosci;
    // When editing, the variable's name comes from the stored record, not from the parameters, and
    // is turned into its key for the form as in Dodaj.
    TAppMapa *w = wartosci ? wartosci : &lokalneWartosci;
    (*w)[QStringLiteral("ZMIENNA")] = idZmiennej(ZwrocZmienna(id));
    return vyn::views::WTransakcji(*this, [&] { return formularz(QString::number(id), params, w, owner); });
}

// Hands the tables and views of the usage tables and their symbols, and the view of variables, to
// the given database object together, so that the checks joining them read through the same one.
void LogMdf::ZmienDbTech(TvynDbTech *dbt)
{
    using P = TPrzeniesienie;
    const int mdf = IDX("MI_MDF"), mpz = IDX("MI_MPZ");
    const std::array<TPrzeniesienie, 5> rekordy{
        {{P::Tabela, mdf}, {P::Widok, mdf}, {P::Tabela, mpz}, {P::Widok, mpz}, {P::Widok, IDX("MI_ZMNN")}}};
    vyn::views::PrzeniesRekordy(rekordy, dbt);
}

bool LogMdf::MdfZostalaWykorzystanaWMdn(int id)
{
    return jestWierszMdf(AppIF->Views.Val(IDX("MI_MDN")), "FK_MPZ_MDF", id);
}

// The text is emptied of outer spaces, so a table without a variable gives an empty name, which
// idZmiennej is then asked for.
QString LogMdf::ZwrocZmienna(int id)
{
    QString zmienna;
    Tabela()->SelectFieldPk(zmienna, QStringLiteral("ZMIENNA"), QString::number(id));
    return zmienna.trimmed();
}

bool LogMdf::SaPrzedzialy(int id)
{
    return jestWierszMdf(vyn::views::Tabela(IDX("MI_MPZ")), "FK_MPZ_MDF", id);
}

QStringList LogMdf::istniejace()
{
    return tekstyMdf(AppIF->Views.Val(IDX("MI_ZMNN")), "ZMIENNA", QString(), false);
}

QStringList LogMdf::ZwrocZmienneKtoreIstnieja(const QString &lista)
{
    // A run of commas and line breaks counts as one separator. With A and B known, "A, B,,X"
    // splits into "A", " B" and "X" and gives A and B. Letter case must match, and a name listed
    // twice is returned twice.
    static const QRegularExpression separator(QStringLiteral("[,\\r\\n]+"));
    const QStringList znane = istniejace();
    QStringList wynik;
    for (const QString &nazwa : lista.split(separator, Qt::SkipEmptyParts))
        if (znane.contains(nazwa.trimmed()))
            wynik << nazwa.trimmed();
    return wynik;
}

bool LogMdf::MacierzeNieIstnieja()
{
    // The empty condition matches any row, so the answer is true only for an empty table.
    return !Tabela()->RecExists(QString());
}

bool LogMdf::MacierzeGlobalneIstnieja()
{
    // The database stores a table without a variable with the empty text.
    return Tabela()->RecExists(QStringLiteral(" WHERE ZMIENNA = ''"));
}

// Names from the tables that are also among the given variables and still exist. The given names
// are compared without regard to case, the existing ones exactly, and the table's spelling is
// returned: for "dlugosc" given and "DLUGOSC" both stored and existing, the result holds
// "DLUGOSC".
QStringList LogMdf::ZmiennePrzypisaneDoMacierzy(const QStringList &zmienne)
{
    QStringList wynik;
    if (zmienne.isEmpty())
        return wynik;
    const QStringList znane = istniejace();
    // Distinct rows are asked for, yet the result is tested for repeats as well, because trimming
    // can make two different texts equal.
    for (const QString &z : tekstyMdf(Tabela(), "ZMIENNA", QString(), true))
        if (!z.isEmpty() && zmienne.contains(z, Qt::CaseInsensitive) && znane.contains(z) && !wynik.contains(z))
            wynik << z;
    return wynik;
}

QVariant LogMdf::Mdf_Zmienne_z_macierza(TvynParametry *parametry)
{
    const QString wzor = parametry ? parametry->Val(QStringLiteral("WZOR")).toString() : QString();
    // A plain number needs no variables. "12.5" reads as 12.5 and ends here, while a text that is
    // not a number gives the fallback -1 and goes on. The parameters are known to be present
    // below, as a null pointer leaves the formula empty.
    if (wzor.isEmpty() || AppLog::vynStrToFloat(wzor, -1) >= 0)
        return false;
    const QStringList zmienne = ZwrocZmienneKtoreIstnieja(AppLog::GetVarNamesFromString(wzor));
    const QString klucz = QStringLiteral("ZMIENNE");
    // With no tables at all, or with one that is not bound to a variable, each known variable of
    // the formula qualifies. The answer is then true even if the formula has none and the joined
    // text is empty.
    if (MacierzeNieIstnieja() || MacierzeGlobalneIstnieja()) {
        parametry->Ins(klucz, zmienne.join(u','));   // an entry already there stays
        return true;
    }
    // All tables are bound to variables here, so only the formula's variables that have a table
    // count. If none has, the answer is false and "ZMIENNE" is not added.
    const QStringList zTabelami = ZmiennePrzypisaneDoMacierzy(zmienne);
    if (zTabelami.isEmpty())
        return false;
    parametry->Ins(klucz, zTabelami.join(u','));
    return true;
}
