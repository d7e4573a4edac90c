// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxfrWysylkaPrn.h"

#include "FbQuery.h"
#include "Report.h"
#include "uvynKwotaSlownie.h"
#include "uxfrDaneRaportu.h"

#include <QVariant>

namespace {

// Holds the base of the shipment prints: one shipment row from iqMain is offered to the layout as
// a data set under fixed aliases. A derived print describes itself with an Opis, from which the
// constructor takes the template group, layout, alias list and optional caption. Derived classes
// call KwotaSlownie before the base's BeforePreview when their layout needs the amount in words.
// Each table row reads COLUMN=alias.
const char *const kWysylka = "-ID=ID\n"
                             "NUMER=numer\n"
                             "DATA=data\n"
                             "MASA=masa\n"
                             "KWOTA_POBRANIA=kwota_pobrania\n"
                             "ADRESAT_NAZWA=adresat_nazwa\n"
                             "ADRESAT_ULICA=adresat_ulica\n"
                             "ADRESAT_KODP=adresat_kod_pocztowy\n"
                             "ADRESAT_MIASTO=adresat_miasto\n"
                             "ADRESAT_TELEFON=adresat_telefon\n"
                             "MASA_KG=masa_kg\n"
                             "MASA_G=masa_g\n"
                             "PRZESYLKA_PRIORYTET_X=priorytet_x\n"
                             "NR_PRZESYLKI_FORMAT=numer_format\n"
                             "KNF_WYS_UMOWA1_NUMER=umowa_numer\n"
                             "KNF_WYS_UMOWA1_DATA=umowa_data\n"
                             "KNF_WYS_UMOWA1_Z=umowa_z\n"
                             "FRM_NAZWA=nadawca_nazwa\n"
                             "FRM_ADRES=nadawca_adres\n"
                             "FRM_KOD_POCZTOWY=nadawca_kod_pocztowy\n"
                             "FRM_MIASTO=nadawca_miasto\n"
                             "FRM_TEL=nadawca_telefon";
// Begins with a line break because kWysylka ends without one; otherwise the first row here would
// be glued to the FRM_TEL row and both aliases would be lost.
const char *const kPrzekaz = "\nADRESAT_NAZWA_DUZE=adresat_nazwa_duze\n"
                             "FRM_NAZWA_DUZE=nadawca_nazwa_duze\n"
                             "FRM_ADRES_DUZE=nadawca_adres_duze\n"
                             "FRM_MIASTO_DUZE=nadawca_miasto_duze";

}   // namespace

TxfrWysylkaPrn::TxfrWysylkaPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner,
                               TAppMapa *parametry, TAppMapa *zmienne, const Opis &opis)
    : TxfrFRWydrukBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne)
{
    Parametry->try_emplace(QStringLiteral("_@WSC_GRUPA"), QLatin1String(opis.grupa));
    dsWysylka = new TxfrDaneRaportu(QStringLiteral("dsWysylka"), QStringLiteral("wysylka"), frxReport1, iqMain, this);
    dsWysylka->UstawAliasy(AliasyWysylki(opis.przekaz));
    WczytajUkladWbudowany(QLatin1String(opis.uklad));
    // Without a caption no handler is installed, and Memo1, if the layout has one, prints its own
    // text.
    if (!opis.podpis)
        return;
    m_podpis = QString::fromUtf8(opis.podpis);
    PrzelacznikPodpisu = true;
    // Runs for each printed object but changes only Memo1. The flag starts as true, so successive
    // printings give the print's own caption, then NALEPKA ADRESOWA, then the own caption again.
    // The layout's order of printing therefore decides which part gets which caption.
    frxReport1->setBeforePrintObject([this](const vyn::report::Memo &memo, QString &tekst) {
        if (memo.name != u"Memo1")
            return;
        tekst = PrzelacznikPodpisu ? m_podpis : QStringLiteral("NALEPKA ADRESOWA");
        PrzelacznikPodpisu = !PrzelacznikPodpisu;
    });
}

TxfrWysylkaPrn::~TxfrWysylkaPrn() = default;

QString TxfrWysylkaPrn::AliasyWysylki(bool przekaz)
{
    return QString::fromUtf8(kWysylka) + (przekaz ? QString::fromUtf8(kPrzekaz) : QString());
}

QVariant TxfrWysylkaPrn::pole(const char *nazwa) const
{
    // The row is checked first, so a closed or empty query and an unknown column name both give a
    // null QVariant and value() is not called with a bad index.
    const bool wiersz = iqMain->isActive() && !iqMain->eof() && iqMain->recordCount() > 0;
    const int i = wiersz ? iqMain->fieldIndex(QLatin1String(nazwa)) : -1;
    return i >= 0 ? iqMain->value(i) : QVariant();
}

// A missing row or null amount converts to 0.0, so the variable then holds the words for zero.
void TxfrWysylkaPrn::KwotaSlownie()
{
    (*Zmienne)[QStringLiteral("SLOWNIE_W_PLN")] = SlownieWPln(pole("KWOTA_POBRANIA").toDouble());
}
