// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmSrwDzlZalLst.h"

#include "Convert.h"
#include "EditItem.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uLog.h"
#include "uMchEdycjaKomorek.h"
#include "uvynTable.h"
#include "uSdzAkcje.h"

#include <QDateTime>

namespace {

namespace w = vyn::widgets;

// Lets the result, the date and the counter of an order's activities be entered in the grid, and
// saves the three together. A posted cell reaches zapiszKomorke, which puts the value into the row
// and calls ZapiszWiersz. That method reads the row back, normalises it with Licznik and Data, and
// saves it through the activity's logic object. If the save is refused, zapiszKomorke restores the
// former value; if it succeeds, the open MI_DZCSRW list is refreshed.
const QString kWynikSrwDzlZalLst = QStringLiteral("WYKONANO");
const QString kDataSrwDzlZalLst = QStringLiteral("DATA");
const QString kLicznikSrwDzlZalLst = QStringLiteral("STAN_LICZNIKA");
const QString kWynikEdytor = QStringLiteral("rgSdzWynik");

constexpr TKolumnaListy kKolumnySrwDzlZalLst[] = {
    {"DZL_OPIS", 300},
    {"WYKONANO", 330, true, "rgSdzWynik"},
    {"DATA", 130, true, "cxerDataCzas"},
    {"STAN_LICZNIKA", 100, true, "erFrCalcEdit"},
    {"PRACOWNICY_PRZYDZIELENI", 200},
    {"DZL_KOD", 100, false},
};

// The result as a radio group in the cell.
std::shared_ptr<w::EditItem> wynikSrwDzlZalLst()
{
    // The item carries the name that the WYKONANO column gives as its editor, so the two texts
    // have to stay equal.
    auto e = std::make_shared<w::EditItem>(kWynikEdytor, w::EditKind::RadioGroup);
    e->changeProperties([](w::EditProperties &p) {
        // The number is what the cell holds and what gets saved; the order here is just the order
        // of display, so 0 stands third without changing its meaning.
        for (const auto &[wartosc, opis] :
             {std::pair{1, "Pozytywny"}, {2, "Negatywny"}, {0, "Nie określono"}, {3, "Nie wykonano"}})
            p.choices.push_back(w::EditChoice{wartosc, QString::fromUtf8(opis), -1});
        p.extra[QStringLiteral("Columns")] = QStringLiteral("4");
    });
    return e;
}

}   // namespace

const TOpisListy kOpisSrwDzlZalLst = {"fmSrwDzlZalLst", kKolumnySrwDzlZalLst, pbEdytuj | pbKlonuj, false, "DZL_OPIS"};

TfmSrwDzlZalLst::TfmSrwDzlZalLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmMchListaZalezna(kOpisSrwDzlZalLst, logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmSrwDzlZalLst::TfmSrwDzlZalLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmMchListaZalezna(kOpisSrwDzlZalLst, std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmSrwDzlZalLst::zbuduj()
{
    const auto przyciski = sdz::Przyciski(
        *this,
        {{{"btInstrukcja", "Instrukcja", "Instrukcja", true}, "help-contents", [this] { sdz::Instrukcja(*this); }},
         {{"sbKartaCzynnosci", "Karta", "Pokaż kartę czynności", true},
          "document-properties",
          [this] { sdz::KartaCzynnosci(*this); }}},
        true);
    // Taken by position, in the order of the entries above.
    btInstrukcja = przyciski[0];
    sbKartaCzynnosci = przyciski[1];
    tvMain->setCellSelect(true);
    mch::EdycjaKomorek(
        *this, {kWynikSrwDzlZalLst, kDataSrwDzlZalLst, kLicznikSrwDzlZalLst},
        [this](int wiersz, const QString &pole, const QVariant &v) { return zapiszKomorke(wiersz, pole, v); },
        {wynikSrwDzlZalLst()});
}

bool TfmSrwDzlZalLst::zapiszKomorke(int wiersz, const QString &pole, const QVariant &wartosc)
{
    // The row is saved whole with the posted value; a refused save leaves the stored value shown.
    const QVariant stara = mch::WartoscWiersza(*this, wiersz, pole);
    // The new value must be in the row before ZapiszWiersz runs, because that method takes all
    // three fields from the grid and is not given the posted one.
    mch::UstawWartoscWiersza(*this, wiersz, pole, wartosc);
    if (!ZapiszWiersz(wiersz)) {
        mch::UstawWartoscWiersza(*this, wiersz, pole, stara);
        return false;
    }
    if (TxfmListaBazowa *zalecane = AppIF ? AppIF->OpenLists.Val(IDX("MI_DZCSRW")) : nullptr)
        QMetaObject::invokeMethod(
            zalecane, [zalecane] { zalecane->Refresh(0); }, Qt::QueuedConnection);
    return true;
}

bool TfmSrwDzlZalLst::ZapiszWiersz(int wiersz)
{
    bool liczba = false;
    const int id = mch::WartoscWiersza(*this, wiersz, QStringLiteral("ID")).toString().toInt(&liczba);
    TLog *log = AppIF ? AppIF->Logs.Val(IDX("MI_SRWDZL")) : nullptr;
    if (!liczba || id <= 0 || !log)
        return false;
    const double licznik = Licznik(mch::WartoscWiersza(*this, wiersz, kLicznikSrwDzlZalLst));
    const int wynik = mch::WartoscWiersza(*this, wiersz, kWynikSrwDzlZalLst).toInt();
    // An unreadable date comes back as null and is then saved like an empty one.
    const QVariant data = Data(mch::WartoscWiersza(*this, wiersz, kDataSrwDzlZalLst));
    // Through the activity's logic: its edit right, validation and history, on the back-end of its
    // table, inside the transaction the order's form holds open there.
    TAppMapa wartosci{{kLicznikSrwDzlZalLst, vyn::rtl::FloatToStr(licznik)},
                      {kWynikSrwDzlZalLst, QString::number(wynik)},
                      {kDataSrwDzlZalLst, mch::TekstWartosci(data, true)}};
    // A result below 1 ends the method before the row is rewritten, so zapiszKomorke has just the
    // one posted cell to restore.
    if (log->ZapiszPola(QString::number(id), wartosci) < 1)
        return false;
    // The row shows what was stored.
    mch::UstawWartoscWiersza(*this, wiersz, kLicznikSrwDzlZalLst, licznik);
    mch::UstawWartoscWiersza(*this, wiersz, kDataSrwDzlZalLst, data);
    return true;
}

// Turns typed text into a number whichever decimal sign is used. Plain and non-breaking spaces go,
// and a comma becomes a point: "1 234,5" gives 1234.5. With two separators, "1,234.5" turns into
// "1.234.5", which is no number and gives 0, as do null and empty text.
double TfmSrwDzlZalLst::Licznik(const QVariant &wartosc)
{
    if (vyn::rtl::VarIsNull(wartosc))
        return 0;
    QString tekst = wartosc.toString().trimmed();
    tekst.remove(u' ');
    tekst.remove(QChar(0xA0));
    tekst.replace(u',', u'.');
    bool liczba = false;
    const double n = tekst.toDouble(&liczba);
    return liczba ? n : 0;
}

QVariant TfmSrwDzlZalLst::Data(const QVariant &wartosc)
{
    if (vyn::rtl::VarIsNull(wartosc))
        return QVariant();
    // A real date-time is returned unchanged; an invalid one becomes null.
    if (wartosc.typeId() == QMetaType::QDateTime)
        return wartosc.toDateTime().isValid() ? wartosc : QVariant();
    const QString tekst = wartosc.toString().trimmed();
    if (tekst.isEmpty())
        return QVariant();
    QDateTime data;
    if (vyn::rtl::TryStrToDateTime(tekst, data) && data.isValid())
        return data;
    // Tried in turn when the general conversion fails. Each format has to match the whole text; a
    // text with just year, month and day fits the last one and gets the time 00:00.
    for (const QString &format :
         {QStringLiteral("yyyy/MM/dd hh:mm"), QStringLiteral("yyyy-MM-dd hh:mm:ss"), QStringLiteral("yyyy-MM-dd")}) {
        data = QDateTime::fromString(tekst, format);
        if (data.isValid())
            return data;
    }
    return QVariant();
}

#include "moc_ufmSrwDzlZalLst.cpp"
