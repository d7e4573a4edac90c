// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrKpKwPrn.h"

#include "Convert.h"
#include "FbQuery.h"
#include "uAppLog.h"
#include "uvynKwotaSlownie.h"
#include "uxfrDaneRaportu.h"

namespace {

// Fills the printed slip of one financial operation in two stages. The constructor sets the print
// group and binds the base class's main query to the dataset that the templates read, under the
// aliases of this table. BeforePreview then takes the query's current row and writes the computed
// texts into Zmienne. Each table row is a query column, an equals sign and its alias, so KWOTA is
// offered as dokument_finansowy_kwota. Adjacent literals join into one string, so a row added
// without its line break would run into the next one.
const char *const kKpKwDokument = "-ID=ID\n"
                                  "KIERUNEK=dokument_finansowy_kierunek\n"
                                  "DATA_WYSTAWIENIA=dokument_finansowy_data_wystawienia\n"
                                  "NUMER=dokument_finansowy_numer\n"
                                  "SERIA=dokument_finansowy_seria\n"
                                  "KOD=dokument_finansowy_kod\n"
                                  "NUMER_OBCY=dokument_finansowy_tytulem\n"
                                  "STATUS=dokument_finansowy_status\n"
                                  "STATUS_2=dokument_finansowy_status_2\n"
                                  "GRUPA=dokument_finansowy_grupa\n"
                                  "KWOTA=dokument_finansowy_kwota\n"
                                  "WARTOSC=dokument_finansowy_wartosc\n"
                                  "ZALICZKA=dokument_finansowy_zaliczka\n"
                                  "UWAGI=dokument_finansowy_uwagi\n"
                                  "DKM_KONTRAHENT_NAZWA=dokument_nazwa_kontrahenta\n"
                                  "DKM_NAZWA=dokument_nazwa\n"
                                  "DKM_KOD=dokument_kod\n"
                                  "KNT_KOD=kontrahent_kod\n"
                                  "KNT_NAZWA=kontrahent_nazwa\n"
                                  "KNT_NAZWA2=kontrahent_nazwa_cd\n"
                                  "KNT_KODP=kontrahent_kod_pocztowy\n"
                                  "KNT_MIASTO=kontrahent_miasto\n"
                                  "KNT_ADRES=kontrahent_adres\n"
                                  "KNT_NIP_KRAJ=kontrahent_nip_kraj\n"
                                  "SZP_KOD=sposob_zaplaty_kod\n"
                                  "WLT_KOD=waluta_kod\n"
                                  "WALUTA_KURS=waluta_kurs\n"
                                  "WALUTA_DATA_KURSU=waluta_data_kursu\n"
                                  "DKM_PRN_KASJER=dokument_wydruk_kasjer\n"
                                  "DKM_PRN_PODSUMOWANIE=dokument_wydruk_podsumowanie\n"
                                  "DKM_PRN_PODSUMOWANIE_TEXT=dokument_wydruk_tekst_podsumowania\n"
                                  "DKM_PRN_DO_ZAPLATY_TEXT=dokument_wydruk_tekst_do_zaplaty\n"
                                  "DKM_PRN_SLOWNIE_DO_ZAPLATY=dokument_wydruk_slownie_do_zaplaty";

const QString kKpKwGrupa = QStringLiteral("20");

}   // namespace

// The base constructor runs first and the body depends on it: Parametry, frxReport1, iqMain and
// IdRekordu are used here without being set here.
TfrKpKwPrn::TfrKpKwPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                       TAppMapa *zmienne)
    : TxfrFRWydrukBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne)
{
    setObjectName(QStringLiteral("frKpKwPrn"));
    // try_emplace writes the default only when the key is absent, so a group given by the caller
    // stays.
    Parametry->try_emplace(QStringLiteral("_@WSC_GRUPA"), kKpKwGrupa);
    // A negative record id gives the dataset no query at all; 0 and above bind it to iqMain.
    dsDokument = new TxfrDaneRaportu(QStringLiteral("dsDokument"), QStringLiteral("dokument"), frxReport1,
                                     IdRekordu < 0 ? nullptr : iqMain, this);
    dsDokument->UstawAliasy(AliasyDokumentu());
}

TfrKpKwPrn::~TfrKpKwPrn() = default;

QString TfrKpKwPrn::AliasyDokumentu()
{
    // The table is read as Latin-1, so an alias added to it must stay within that character set.
    return QString::fromLatin1(kKpKwDokument);
}

void TfrKpKwPrn::BeforePreview()
{
    // Checked once for all the reads below: the query must be open, stand on a row and have
    // records.
    const bool wiersz = iqMain->isActive() && !iqMain->eof() && iqMain->recordCount() > 0;
    const auto pole = [&](const char *nazwa) {
        // Fields are looked up by the query's own column names, not by the aliases. Without a row,
        // or for an unknown column, the result is an invalid QVariant, which reads as 0 in the
        // numeric conversions: the amount becomes 0.0 and the direction 0, which gives "Przyjął",
        // since only -1 gives "Wypłacił".
        const int i = wiersz ? iqMain->fieldIndex(QLatin1String(nazwa)) : -1;
        return i >= 0 ? iqMain->value(i) : QVariant();
    };
    // The base-currency words read the value in the base currency: for a base-currency operation the
    // amount itself, for another one its converted value.
    KwotySlownie(vyn::rtl::VarToStr(pole("WLT_KOD")).trimmed(), pole("KWOTA").toDouble(),
                 pole("RD_WALUTA_WARTOSC").toDouble(), *Zmienne);
    (*Zmienne)[QStringLiteral("FIRMA_NIP")] = AppLog::vynValue(Parametry, QStringLiteral("FIRMA_NIP"));
    // An empty parameter leaves a KASJER_NAZWA that is already in Zmienne as it was.
    const QString kasjer = AppLog::vynValue(Parametry, QStringLiteral("KASJER_NAZWA1"));
    if (!kasjer.isEmpty())
        (*Zmienne)[QStringLiteral("KASJER_NAZWA")] = kasjer;
    (*Zmienne)[QStringLiteral("WYPLACIL")] =
        pole("KIERUNEK").toInt() == -1 ? QStringLiteral("Wypłacił") : QStringLiteral("Przyjął");
    // The date is set before the base step, so that step already finds it on iqFrm.
    iqFrm->setParam(QStringLiteral("ADR_DATA_OD"), pole("DATA_WYSTAWIENIA"));
    // Called last, when the variables above are complete.
    TxfrFRWydrukBazowyPrn::BeforePreview();
}
