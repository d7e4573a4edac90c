// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDewZatwierdzDlg.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "PluralForms.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uvynDbControls2.h"
#include "uvynDbEngine.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace w = vyn::widgets;
using AppLog::vynValue;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

const QString kZeroDewZatwierdzDlg = QStringLiteral("0");
const QString kOpisDewZatwierdzDlg = QStringLiteral("opis...");
const QString kBladUstawienia =
    QStringLiteral("Nie można otworzyć okna zatwierdzenia dokumentu: nie udało się odczytać danych dokumentu.");

// PrzypiszKontrolki has one case for each kind. A new kind needs its case there, or the link gets
// a null control.
enum class Rodzaj { Wybor, Lista, Etykieta, Data, Kalkulator };

// One bound field: its key, the control's component name, the binding's kind, its default text
// and the enable flag of the link.
struct Wiazanie
{
    // The key in the dialog's value map; the approval reads FK_RKB, ZALICZKA and the dates back
    // under these names.
    const char *klucz;
    // Must equal the object name given in zbudujUklad, because the control is found by it.
    const char *kontrolka;
    Rodzaj rodzaj;
    // Not used for dates, which get the database's null marker and the application's date instead.
    const char *domyslna;
    bool flaga;
};

// The rows FK_DKM, FK_DEW, FK_SZP and FK_RBN are also fetched by key after the links are made, and
// cast to the class their kind implies. Removing one makes at() throw; changing its kind makes the
// cast wrong.
constexpr Wiazanie kWiazania[] = {
    {"FK_DKM", "edFk_Dkm", Rodzaj::Wybor, "0", false},
    {"FK_DEW", "edFk_Dew", Rodzaj::Wybor, "0", false},
    {"FK_SZP", "cbFk_Szp", Rodzaj::Lista, "", true},
    {"FK_RBN", "cbFk_Rbn", Rodzaj::Lista, "", true},
    {"FK_RKB", "laFk_Rkb", Rodzaj::Etykieta, "", true},
    {"DATA_WYSTAWIENIA", "dtData_Wystawienia", Rodzaj::Data, "", true},
    {"DATA_ZATWIERDZENIA", "dtData_Zatwierdzenia", Rodzaj::Data, "", true},
    {"TERMIN_ZAPLATY", "dtTermin_Zaplaty", Rodzaj::Data, "", true},
    {"DATA_WPLATY", "dtData_Wplaty", Rodzaj::Data, "", true},
    {"ZALICZKA", "meZaliczka", Rodzaj::Kalkulator, "0", true},
    {"DOKUMENT_DATA_WYSTAWIENIA", "dtDokument_Data_Wystawienia", Rodzaj::Data, "", false},
};

// The caption of the sale date by the kind's group and direction.
struct Podpis
{
    bool magazynowy;   // group "0"
    bool przychod;     // direction "1"
    const char *tekst;
};
// The fourth combination, a non-warehouse document going out, has no row and keeps the caption set
// in zbudujUklad.
constexpr Podpis kPodpisy[] = {
    {true, true, "Data przyjęcia"},
    {true, false, "Data wydania"},
    {false, true, "Data zakupu"},
};

// The deposit kinds, whose amount due is the deposit's value.
constexpr const char *kKaucje[] = {"WKA", "PKA", "WKK", "PKK"};

// What the retail restriction hides.
constexpr const char *kUkryteWDetalu[] = {"lcgTermin", "lciData_Zatwierdzenia", "lciData_Wplaty", "lcgZaliczka"};

// A stored value that does not convert: the set-up stops.
class BladUstawienia : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Surrounding spaces are ignored. Text that does not convert throws BladUstawienia, which
// AfterCreate turns into a message.
int calkowitaDewZatwierdzDlg(const QString &tekst, const char *kolumna)
{
    int n = 0;
    if (!vyn::rtl::TryStrToInt(tekst.trimmed(), n))
        throw BladUstawienia(
            QStringLiteral("'%1' is not a valid integer value (%2)").arg(tekst, QLatin1String(kolumna)).toStdString());
    return n;
}

// An empty stored text is the fallback (a value, not a failure) when the caller gives one.
QDate dataZ(const QString &tekst, const char *kolumna, const QDate &pusta = QDate())
{
    // The fallback must itself be a valid date. Without one, an empty text goes on to the
    // conversions below like any other.
    if (tekst.trimmed().isEmpty() && pusta.isValid())
        return pusta;
    QDate d;
    QDateTime dt;
    // A plain date is tried before a date with time; from the latter only the day is kept.
    if (vyn::rtl::TryStrToDate(tekst.trimmed(), d))
        return d;
    if (vyn::rtl::TryStrToDateTime(tekst.trimmed(), dt))
        return dt.date();
    throw BladUstawienia(
        QStringLiteral("'%1' is not a valid date (%2)").arg(tekst, QLatin1String(kolumna)).toStdString());
}

// An empty editor gives an invalid QDate, so callers test isValid before they calculate with it.
QDate dataEdytora(const w::DateEdit *edytor)
{
    const QVariant v = edytor->value();
    if (vyn::rtl::VarIsNull(v))
        return {};
    // The editor's value may be a date or a date with time; both are reduced to the day, so
    // comparisons do not depend on the hour.
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

QDate dzis()
{
    // The application's date has priority over the computer's clock, which serves only when the
    // former is not set.
    return AppData && AppData->Data.isValid() ? AppData->Data.date() : QDate::currentDate();
}

QDateTime dzisAplikacji()
{
    return QDateTime(dzis(), QTime(0, 0));
}

bool takDewZatwierdzDlg(const char *pytanie)
{
    return AppIF && AppIF->Kom(QString::fromUtf8(pytanie), vynKmn::kmnOstrzezenie, 0) == vynKmn::odpTak;
}

QLabel *etykieta(const char *nazwa, const QString &tekst = QString())
{
    auto *l = new QLabel(tekst);
    l->setObjectName(QLatin1String(nazwa));
    return l;
}

QWidget *separator(const char *nazwa)
{
    auto *linia = new QFrame;
    linia->setObjectName(QLatin1String(nazwa));
    linia->setFrameShape(QFrame::HLine);
    linia->setFrameShadow(QFrame::Sunken);
    return linia;
}

// The row is named so that it can be hidden as a whole, as the retail restriction does with
// lcgTermin and lcgZaliczka.
w::LayoutGroup *wiersz(w::LayoutGroup *grupa, const char *nazwa)
{
    auto *g = new w::LayoutGroup(QLatin1String(nazwa), w::LayoutGroup::Horizontal);
    grupa->addItem(g);
    return g;
}

void bezPodpisu(w::LayoutGroup *grupa, const char *nazwa, QWidget *kontrolka)
{
    Pozycja(grupa, QLatin1String(nazwa), QString(), kontrolka)->setCaptionVisible(false);
}

}   // namespace

// Only the widgets are built here. The bindings are made in PrzypiszKontrolki and the document's
// data arrive in AfterCreate.
TfrDewZatwierdzDlg::TfrDewZatwierdzDlg(TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frDewZatwierdzDlg"));
    stxTytul->setText(QStringLiteral(" · ZATWIERDZENIE DOKUMENTU · "));
    stxTytul->adjustSize();
    zbudujUklad();
}

TfrDewZatwierdzDlg::~TfrDewZatwierdzDlg() = default;

// One text for two uses: it is the alert's tooltip, and imgAlertClick shows that tooltip as a
// message.
QString TfrDewZatwierdzDlg::TekstAlertu()
{
    return QStringLiteral("W wybranym rejestrze nie ma otwartych raportów kasowych obejmujących zakresem datę "
                          "wpłaty.\r\nDokument nie może być zatwierdzony.");
}

// The names given here are used elsewhere as text. Editors are looked up by object name through
// kWiazania, and an item is shown or hidden by its name with a prefix: the item "Alert" is
// addressed as "lciAlert". Renaming one means changing those strings too.
void TfrDewZatwierdzDlg::zbudujUklad()
{
    // The hidden panel: the kind picker and the open report's key.
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcMainGroupHeader"), false);
    // Never seen by the user, but rodzaju() reads the columns of the document's kind through it.
    edFk_Dkm = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Dkm"), w::EditKind::ButtonEdit);
    Pozycja(lcMainGroupHeaderControls, QStringLiteral("Fk_Dkm"), kOpisDewZatwierdzDlg, edFk_Dkm);
    laFk_Rkb = Edytor<w::LabelEdit>(QStringLiteral("laFk_Rkb"), w::EditKind::Label);
    Pozycja(lcMainGroupHeaderControls, QStringLiteral("Fk_Rkb"), kOpisDewZatwierdzDlg, laFk_Rkb);

    w::LayoutGroup *g = lcMainGroupControls;
    edFk_Dew = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Dew"), w::EditKind::ButtonEdit);
    edFk_Dew->setEnabled(false);
    Pozycja(g, QStringLiteral("Fk_Dew"), QStringLiteral("Dokument"), edFk_Dew);
    w::LayoutGroup *daty = wiersz(g, "lcgDaty");
    dtData_Wystawienia = Edytor<w::DateEdit>(QStringLiteral("dtData_Wystawienia"), w::EditKind::Date);
    Pozycja(daty, QStringLiteral("Data_Wystawienia"), QStringLiteral("Data wystawienia"), dtData_Wystawienia);
    dtDokument_Data_Wystawienia = Edytor<w::DateEdit>(QStringLiteral("dtDokument_Data_Wystawienia"), w::EditKind::Date);
    // Display only; the date comes from the document, yet it can be the base of the due date, as
    // DataWyst shows.
    dtDokument_Data_Wystawienia->setEnabled(false);
    Pozycja(daty, QStringLiteral("Dokument_Data_Wystawienia"), QStringLiteral("Data wyst. dok. obcego"),
            dtDokument_Data_Wystawienia);
    dtData_Zatwierdzenia = Edytor<w::DateEdit>(QStringLiteral("dtData_Zatwierdzenia"), w::EditKind::Date);
    // The item is kept because ustawDokument changes its caption by the kind of document.
    m_dataSprzedazy =
        Pozycja(g, QStringLiteral("Data_Zatwierdzenia"), QStringLiteral("Data sprzedaży"), dtData_Zatwierdzenia);

    // Everything about payment sits in this group, so one call hides it for documents without
    // settlement.
    lcgSprzedaz = new w::LayoutGroup(QStringLiteral("lcgSprzedaz"), w::LayoutGroup::Vertical);
    g->addItem(lcgSprzedaz);
    cbFk_Szp = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Szp"), w::EditKind::ComboBox);
    Pozycja(lcgSprzedaz, QStringLiteral("Fk_Szp"), QStringLiteral("Sposób zapłaty"), cbFk_Szp);
    w::LayoutGroup *termin = wiersz(lcgSprzedaz, "lcgTermin");
    dtTermin_Zaplaty = Edytor<w::DateEdit>(QStringLiteral("dtTermin_Zaplaty"), w::EditKind::Date);
    Pozycja(termin, QStringLiteral("Termin_Zaplaty"), QStringLiteral("Termin zapłaty"), dtTermin_Zaplaty);
    lclTermin_Zaplaty = etykieta("lclTermin_Zaplaty");
    bezPodpisu(termin, "Termin_Zaplaty_Dni", lclTermin_Zaplaty);
    bezPodpisu(lcgSprzedaz, "Separator1", separator("lsiSeparator1"));
    w::LayoutGroup *wartosc = wiersz(lcgSprzedaz, "lcgWartosc");
    meWartosc = vyn::views::Kalkulator(QStringLiteral("meWartosc"), "cxerFrKwota");
    // The user cannot change the amount due. It is also the source from which doZaplaty takes the
    // proposed payment.
    meWartosc->setReadOnly(true);
    meWartosc->setEnabled(false);
    m_wartosc = Pozycja(wartosc, QStringLiteral("Wartosc"), QStringLiteral("Do zapłaty"), meWartosc);
    lliWaluta2 = etykieta("lliWaluta2", QStringLiteral("PLN"));
    bezPodpisu(wartosc, "Waluta2", lliWaluta2);
    lcgZaliczka = wiersz(lcgSprzedaz, "lcgZaliczka");
    meZaliczka = vyn::views::Kalkulator(QStringLiteral("meZaliczka"), "cxerFrKwota");
    m_zaliczka = Pozycja(lcgZaliczka, QStringLiteral("Zaliczka"), QStringLiteral("Wpłata bieżąca"), meZaliczka);
    lliWaluta1 = etykieta("lliWaluta1", QStringLiteral("PLN"));
    bezPodpisu(lcgZaliczka, "Waluta1", lliWaluta1);
    bezPodpisu(lcgSprzedaz, "Separator2", separator("lsiSeparator2"));
    w::LayoutGroup *rejestr = wiersz(lcgSprzedaz, "lcgRejestr");
    cbFk_Rbn = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Rbn"), w::EditKind::ComboBox);
    Pozycja(rejestr, QStringLiteral("Fk_Rbn"), QStringLiteral("Rejestr"), cbFk_Rbn);
    imgAlert = new QToolButton;
    imgAlert->setObjectName(QStringLiteral("imgAlert"));
    imgAlert->setAutoRaise(true);
    imgAlert->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    imgAlert->setToolTip(TekstAlertu());
    bezPodpisu(rejestr, "Alert", imgAlert);
    btRbnLst = new QPushButton(QStringLiteral("Dodaj"));
    btRbnLst->setObjectName(QStringLiteral("btRbnLst"));
    bezPodpisu(rejestr, "RbnLst", btRbnLst);
    dtData_Wplaty = Edytor<w::DateEdit>(QStringLiteral("dtData_Wplaty"), w::EditKind::Date);
    Pozycja(lcgSprzedaz, QStringLiteral("Data_Wplaty"), QStringLiteral("Data wpłaty"), dtData_Wplaty);
    // Hidden until ustawDokument has read the kind. The visibility is more than looks, since
    // DataWyst uses it to choose the base date.
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lciDokument_Data_Wystawienia"), false);

    // Only the two buttons are connected at this stage. The handlers of values need the bound
    // controls and are connected in PrzypiszKontrolki.
    connect(imgAlert, &QToolButton::clicked, this, &TfrDewZatwierdzDlg::imgAlertClick);
    connect(btRbnLst, &QPushButton::clicked, this, &TfrDewZatwierdzDlg::btRbnLstClick);
}

// Creates a link for each row of kWiazania, registers them together, gives the document and kind
// pickers their sources, and connects the handlers last.
void TfrDewZatwierdzDlg::PrzypiszKontrolki()
{
    const QString pusta = AppDM && AppDM->DbE ? AppDM->DbE->NullValue : QStringLiteral("_@NULL");
    TvynDbControlLinks2 m;
    for (const Wiazanie &b : kWiazania) {
        // The control is cast below without a check, so the name and the kind in the table must
        // agree with what zbudujUklad created.
        QWidget *k = findChild<QWidget *>(QLatin1String(b.kontrolka));
        const QString d = QLatin1String(b.domyslna);
        TvynDbControl2 *c = nullptr;
        switch (b.rodzaj) {
        case Rodzaj::Wybor: c = new TvynEditId2(static_cast<w::ButtonEdit *>(k), d); break;
        case Rodzaj::Lista: c = new TvynComboBoxId2(static_cast<w::ComboBoxEdit *>(k), d, false); break;
        case Rodzaj::Etykieta: c = new TvynDbControl2(static_cast<w::LabelEdit *>(k), d); break;
        case Rodzaj::Data: c = new TvynDbControl2(static_cast<w::DateEdit *>(k), pusta, dzisAplikacji()); break;
        case Rodzaj::Kalkulator: c = new TvynDbControl2(static_cast<w::CalcEdit *>(k), d, 2); break;
        }
        m[QLatin1String(b.klucz)] = {c, kOpisDewZatwierdzDlg, 10, b.flaga};
    }
    m_rodzaj = static_cast<TvynEditId2 *>(m.at(QStringLiteral("FK_DKM")).dbControl);
    m_dokument = static_cast<TvynEditId2 *>(m.at(QStringLiteral("FK_DEW")).dbControl);
    m_sposob = static_cast<TvynComboBoxId2 *>(m.at(QStringLiteral("FK_SZP")).dbControl);
    m_rejestr = static_cast<TvynComboBoxId2 *>(m.at(QStringLiteral("FK_RBN")).dbControl);
    RejestrujKontrolki(&m);
    // After these two calls dokumentu() and rodzaju() can read columns of the selected rows, on
    // which the whole set-up rests.
    m_dokument->SetView(AppIF ? AppIF->Views.Val(IDX("MI_DEW")) : nullptr, QStringLiteral("KOD"), QString());
    m_rodzaj->SetView(AppIF ? AppIF->Tables.Val(IDX("MI_DKM")) : nullptr, QStringLiteral("KOD"), QString());

    // Every change of a value runs its handler, the set-up's changes too: a list's change of row
    // (its reloads are silent), a date typed by the user or set through ustawDate.
    connect(qobject_cast<QComboBox *>(cbFk_Szp->inputWidget()), &QComboBox::currentIndexChanged, this,
            &TfrDewZatwierdzDlg::cbFk_SzpChangeId);
    connect(qobject_cast<QComboBox *>(cbFk_Rbn->inputWidget()), &QComboBox::currentIndexChanged, this,
            &TfrDewZatwierdzDlg::cbFk_RbnChangeId);
    // The approval date is not in this list, so changing it recalculates nothing; it is checked in
    // SprawdzPoprawnosc.
    for (const auto &[edytor, obsluga] : obslugiDat())
        connect(edytor, &w::EditorWidget::valueChanged, this, obsluga);
    // The alert is recalculated when editing ends, not at each keystroke. Code that sets the
    // amount itself has to call ControlsDep(4).
    connect(meZaliczka, &w::EditorWidget::editingFinished, this, &TfrDewZatwierdzDlg::meZaliczkaExit);
}

QString TfrDewZatwierdzDlg::rodzaju(const char *kolumna) const
{
    return m_rodzaj ? m_rodzaj->GetValue(QLatin1String(kolumna)) : QString();
}

QString TfrDewZatwierdzDlg::dokumentu(const char *kolumna) const
{
    return m_dokument ? m_dokument->GetValue(QLatin1String(kolumna)) : QString();
}

// A column of the chosen method; empty when none is chosen.
QString TfrDewZatwierdzDlg::metody(const char *kolumna) const
{
    // The test of the key keeps columns from being read when no method is selected.
    return m_sposob && m_sposob->GetId() > 0 ? m_sposob->GetValue(QLatin1String(kolumna)) : QString();
}

// One list serves both the connections and ustawDate, so a date set by code runs the same handler
// as a typed one.
std::vector<std::pair<w::DateEdit *, void (TfrDewZatwierdzDlg::*)()>> TfrDewZatwierdzDlg::obslugiDat() const
{
    return {{dtData_Wplaty, &TfrDewZatwierdzDlg::dtData_WplatyChange},
            {dtData_Wystawienia, &TfrDewZatwierdzDlg::dtData_WystawieniaPropertiesChange},
            {dtDokument_Data_Wystawienia, &TfrDewZatwierdzDlg::dtDokument_Data_WystawieniaPropertiesChange},
            {dtTermin_Zaplaty, &TfrDewZatwierdzDlg::dtTermin_ZaplatyPropertiesChange}};
}

// Sets the date and, when it changed, runs the editor's handler as a typed date does.
void TfrDewZatwierdzDlg::ustawDate(w::DateEdit *edytor, const QDate &dzien)
{
    // Read before the new value is written, as it is the only way to tell whether the day changed.
    const QDate przed = dataEdytora(edytor);
    // An invalid date clears the editor instead of being stored in it.
    edytor->setValue(dzien.isValid() ? QVariant(dzien) : vyn::rtl::NullVariant());
    // This exit also ends the recursion: the handler of the due date can call back here through
    // ControlsDep(3), and the second time nothing changes.
    if (przed == dzien)
        return;
    for (const auto &[e, obsluga] : obslugiDat())
        if (e == edytor)
            (this->*obsluga)();
}

double TfrDewZatwierdzDlg::doZaplaty() const
{
    // An empty amount counts as 0, so the proposed payment is a number in either case.
    const QVariant v = meWartosc->value();
    return vyn::rtl::VarIsNull(v) ? 0.0 : v.toDouble();
}

void TfrDewZatwierdzDlg::AfterCreate()
{
    // The base class comes first, then the document, then the payment, because m_platnosc is known
    // only after ustawDokument has read the kind.
    try {
        TxfrDialog::AfterCreate();
        ustawDokument();
        if (m_platnosc)
            ustawPlatnosc();
    } catch (const BladUstawienia &) {
        if (AppIF)
            AppIF->Kom(kBladUstawienia, vynKmn::kmnBlad, 0);
        // Thrown on after the message, so that the caller does not continue with a dialog that is
        // only partly set up.
        throw;
    }
    SetFormWeightAndHeight();
    // Sets the approve button and the alert a last time, also for documents without the payment
    // group, for which no method or register handler has to run.
    ControlsDep(4);
    (m_platnosc ? static_cast<QWidget *>(cbFk_Szp) : btZatwierdz)->setFocus();
}

// The kind, the dates and the captions (steps 2 to 7 of the set-up).
void TfrDewZatwierdzDlg::ustawDokument()
{
    // The kind goes first, since the rodzaju() calls below read the row selected here.
    m_rodzaj->ChangeId(calkowitaDewZatwierdzDlg(dokumentu("FK_DKM"), "FK_DKM"));
    // Read without a fallback, unlike the foreign document's date, the accounting date and the due
    // date, which use it as theirs when empty.
    const QDate wystawienia = dataZ(dokumentu("DATA_WYSTAWIENIA"), "DATA_WYSTAWIENIA");
    ustawDate(dtData_Wystawienia, wystawienia);
    ustawDate(dtDokument_Data_Wystawienia,
              dataZ(dokumentu("DOKUMENT_DATA_WYSTAWIENIA"), "DOKUMENT_DATA_WYSTAWIENIA", wystawienia));
    // The payment is assumed to be made on the issue day until the user changes it.
    ustawDate(dtData_Wplaty, dataEdytora(dtData_Wystawienia));

    const bool fap = rodzaju("KOD") == QLatin1String("FAP");
    // One of the two dates is locked: the sale date for the FAP kind, the issue date for others.
    // naDate relies on this to find the one the user can correct.
    w::DateEdit *zablokowana = fap ? dtData_Zatwierdzenia : dtData_Wystawienia;
    zablokowana->setEnabled(false);
    zablokowana->setFocusPolicy(Qt::NoFocus);

    const bool magazynowy = rodzaju("GRUPA") == kZeroDewZatwierdzDlg;
    const bool przychod = rodzaju("KIERUNEK") == AppLog::kJeden;
    // At most one row matches; without a match the caption stays as built.
    for (const Podpis &p : kPodpisy)
        if (p.magazynowy == magazynowy && p.przychod == przychod)
            m_dataSprzedazy->setCaption(QString::fromUtf8(p.tekst));
    // The caption set here for the FZA kind replaces the general one. The accounting date is
    // loaded for these documents only; a warehouse document keeps what the binding put in the
    // editor.
    if (!magazynowy) {
        if (przychod)
            m_zaliczka->setCaption(QStringLiteral("Zapłata bieżąca"));
        else if (calkowitaDewZatwierdzDlg(dokumentu("FK_DKM"), "FK_DKM")
                 == LogCommon::DokumentSystemowy(QStringLiteral("FZA")))
            m_dataSprzedazy->setCaption(QStringLiteral("Data zaliczki"));
        ustawDate(dtData_Zatwierdzenia, dataZ(dokumentu("DATA_EWIDENCJI"), "DATA_EWIDENCJI", wystawienia));
    }
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lciDokument_Data_Wystawienia"),
                                   rodzaju("DOKUMENT_OBCY_STATUS") != kZeroDewZatwierdzDlg);
    // Either flag other than 0 is enough to show the payment group. AfterCreate and ControlsDep(4)
    // use the same answer.
    m_platnosc = rodzaju("ROZRACHUNKI") != kZeroDewZatwierdzDlg || rodzaju("FINANSE") != kZeroDewZatwierdzDlg;
    lcgSprzedaz->setVisible(m_platnosc);
}

// The amount due, the currency, the register and method lists (steps 8 to 15 of the set-up).
void TfrDewZatwierdzDlg::ustawPlatnosc()
{
    double kwota = AppLog::vynStrToDouble(dokumentu("WARTOSC"), 0);
    const QString kod = rodzaju("KOD");
    if (std::find_if(std::begin(kKaucje), std::end(kKaucje), [&](const char *k) { return kod == QLatin1String(k); })
        != std::end(kKaucje)) {
        // For these kinds the document's own value is replaced by the procedure's. If the output
        // lacks PO_WARTOSC, the amount due becomes 0.
        TAppMapa we{{QStringLiteral("PI_DEW_ID"), dokumentu("ID")}};
        TAppMapa wy;
        AppLog::SPExecute(IDX("SPI_P_DEW_WARTOSC_KAUCJI"), &we, &wy);
        kwota = AppLog::vynStrToDouble(vynValue(&wy, QStringLiteral("PO_WARTOSC")), 0);
    }
    // A negative amount is shown without its sign and with the caption of a refund: -50 becomes 50
    // to be returned.
    if (kwota < 0) {
        kwota = -kwota;
        m_wartosc->setCaption(QStringLiteral("Do zwrotu "));
    }
    // Must be set before a method is selected, because cbFk_SzpChangeId proposes this amount as
    // the payment.
    meWartosc->setValue(kwota);
    for (QWidget *waluta : {lliWaluta1, lliWaluta2})
        static_cast<QLabel *>(waluta)->setText(dokumentu("WLT_KOD"));

    // Both conditions are needed: price kind 2 on the document and a configuration that does not
    // ask for all methods.
    const bool detal = rodzaju("CENY_SPRZEDAZY") == QLatin1String("2")
        && AppLog::Konfiguracja(QStringLiteral("POKAZUJ_WSZYSTKIE_SZP")) == kZeroDewZatwierdzDlg;
    // Adds the choice of not recording a payment. In retail it is left out, so a real register has
    // to be selected.
    if (!detal)
        m_rejestr->SetProperty(QStringLiteral("FIRST_POSITION"), QStringLiteral("NIE REJESTRUJ WPŁATY"));
    TvynTable *rejestry = AppIF ? AppIF->Tables.Val(IDX("MI_RBN")) : nullptr;
    // Limits the list to the company's own registers in the document's currency, so a payment
    // cannot be directed to one in another currency.
    TvynRecord rowne{{QStringLiteral("REJESTR"), AppLog::kJeden},
                     {QStringLiteral("FK_KNT"), QString::number(AppLog::System(QStringLiteral("KNT_FIRMA")))},
                     {QStringLiteral("FK_WLT"), dokumentu("FK_WLT")}};
    if (detal)
        rowne[QStringLiteral("RODZAJ")] = kZeroDewZatwierdzDlg;
    m_rejestr->SetView(rejestry, QStringLiteral("KOD"), rejestry ? rejestry->MakeWhere(&rowne, QString()) : QString(),
                       QString());

    TvynView *sposoby = AppIF ? AppIF->Views.Val(IDX("MI_SZP")) : nullptr;
    QString gdzie;
    if (detal) {
        for (const char *n : kUkryteWDetalu)
            w::LayoutGroup::setItemVisible(this, QLatin1String(n), false);
        // Retail offers only methods with a payment term of 0 days, which agrees with the due date
        // and payment fields being hidden above.
        const TvynConditions warunki{
            {QStringLiteral("TERMIN_ZAPLATY"),
             TvynDbWhereConditions(vynSqlGlobal::woEqual, kZeroDewZatwierdzDlg, {}, false, false)}};
        // A method without a register (its kind empty) is no bank's: "<> 1" alone would drop it.
        if (sposoby)
            gdzie = sposoby->MakeWhere(&warunki, QStringLiteral(" WHERE COALESCE(RBN_RODZAJ, 0) <> 1"));
    } else {
        ustawDate(dtTermin_Zaplaty,
                  dataZ(dokumentu("TERMIN_ZAPLATY"), "TERMIN_ZAPLATY", dataEdytora(dtData_Wystawienia)));
        ControlsDep(3);   // also when the stored due date equals the default
    }
    // The list must be loaded before ChangeId below can select a method in it.
    m_sposob->SetView(sposoby, QStringLiteral("KOD"), gdzie, QStringLiteral("KOLEJNOSC"));
    const QString sposob = dokumentu("FK_SZP");
    // An empty method is allowed and means none; any other text that is not a number stops the
    // set-up.
    int wybrany = sposob.trimmed().isEmpty() ? 0 : calkowitaDewZatwierdzDlg(sposob, "FK_SZP");
    // A document paid at once (a receipt) without a method of its own is paid in cash.
    if (wybrany <= 0 && rodzaju("FINANSE") == AppLog::kJeden && rodzaju("ROZRACHUNKI") == kZeroDewZatwierdzDlg)
        wybrany = AppLog::System(QStringLiteral("SZP_GOTOWKA"));
    // Selecting a method runs cbFk_SzpChangeId, which writes its own due date and payment. The
    // document's term is therefore applied afterwards, not before.
    m_sposob->ChangeId(wybrany);
    if (!detal)
        ustawTerminDokumentu(dataZ(dokumentu("TERMIN_ZAPLATY"), "TERMIN_ZAPLATY", dataEdytora(dtData_Wystawienia)));
    // The register is chosen before its open report is looked up. Both are called explicitly,
    // because the handlers stay silent when the selected row does not change.
    ControlsDep(2);
    ControlsDep(1);
}

// The method's proposal (made when it was selected) gives way to the term the document already
// has: the header's due date, else the contractor's days; a payment due later is not taken now.
void TfrDewZatwierdzDlg::ustawTerminDokumentu(const QDate &naglowka)
{
    // Without a base date no term can be calculated, and the method's proposal stays.
    const QDate od = DataWyst();
    if (!od.isValid())
        return;
    // The issue day is what the database fills in for a header saved without a due date.
    QDate termin = naglowka;
    // With an issue date of 1 March, a stored due date of 1 March counts as missing, and a
    // contractor's 14 days give 15 March. A stored 10 March is kept as it is.
    if (!termin.isValid() || termin <= od || termin == dataEdytora(dtData_Wystawienia)) {
        const int dni = dniKontrahenta();
        // No days agreed with the contractor: the due date and the payment proposed by the method
        // both stand.
        if (dni <= 0)
            return;
        termin = od.addDays(dni);
    }
    ustawDate(dtTermin_Zaplaty, termin);
    meZaliczka->setValue(0.0);
}

// Gives 0 for a missing contractor, a failed lookup and a term that is not a number, which the
// caller takes as no agreement.
int TfrDewZatwierdzDlg::dniKontrahenta() const
{
    const int kontrahent = vyn::rtl::StrToIntDef(dokumentu("FK_KNT"), 0);
    TvynTable *kontrahenci = AppIF && kontrahent > 0 ? AppIF->Tables.Val(IDX("MI_KNT")) : nullptr;
    QString dni;
    if (!kontrahenci
        || kontrahenci->SelectFieldPk(dni, QStringLiteral("TERMIN_ZAPLATY"), QString::number(kontrahent)) <= 0)
        return 0;
    return vyn::rtl::StrToIntDef(dni, 0);
}

// The day from which payment terms are counted: the foreign document's date for direction 1 while
// that field is shown, otherwise the document's own issue date.
QDate TfrDewZatwierdzDlg::DataWyst() const
{
    const bool obcy = w::LayoutGroup::isItemVisible(this, QStringLiteral("lciDokument_Data_Wystawienia"));
    return dataEdytora(rodzaju("KIERUNEK") == AppLog::kJeden && obcy ? dtDokument_Data_Wystawienia
                                                                     : dtData_Wystawienia);
}

// Selects the register when the list holds it.
bool TfrDewZatwierdzDlg::wybierzRejestr(int id)
{
    // The register is looked for in the list first, and on failure the current selection is left
    // untouched, so callers can try one candidate after another.
    const auto *lista = qobject_cast<QComboBox *>(cbFk_Rbn->inputWidget());
    if (!lista || lista->findData(id) < 0)
        return false;
    m_rejestr->ChangeId(id);
    return true;
}

// Recalculates one dependent part of the dialog. Section 1 finds the cash report for the register
// and the payment date, 2 picks the register for the method, 3 corrects the due date and its day
// count, 4 sets the alert and the approve button. Section 4 reads what 1 has written, so it has to
// run after it.
void TfrDewZatwierdzDlg::ControlsDep(int sekcja)
{
    // Nothing can be calculated until PrzypiszKontrolki has set the controls.
    if (!m_rejestr)
        return;
    switch (sekcja) {
    case 1: {
        const int rejestr = m_rejestr->GetId();
        int raport = 0;
        TvynTable *raporty = AppIF ? AppIF->Tables.Val(IDX("MI_RKB")) : nullptr;
        if (rejestr >= 1 && raporty) {
            const QString dzien = vyn::rtl::DateToStr(dataEdytora(dtData_Wplaty));
            using namespace vynSqlGlobal;
            // A report fits when the payment day lies between its two dates, both included, and
            // its status is 0. With dates of 1 and 31 March a payment on 15 March fits, one on 1
            // April does not.
            const TvynConditions warunki{
                {QStringLiteral("DATA_WYSTAWIENIA"), TvynDbWhereConditions(woLessOrEqual, dzien, {}, false, false)},
                {QStringLiteral("DATA_ZAMKNIECIA"), TvynDbWhereConditions(woGreaterOrEqual, dzien, {}, false, false)},
                {QStringLiteral("FK_RBN"), TvynDbWhereConditions(woEqual, QString::number(rejestr), {}, false, false)},
                {QStringLiteral("STATUS"), TvynDbWhereConditions(woEqual, kZeroDewZatwierdzDlg, {}, false, false)}};
            // A failed or empty search becomes 0, the value that means no report both here and in
            // the approval.
            raport = std::max(0, raporty->SelectPkValue(raporty->MakeWhere(&warunki, QString())));
        }
        laFk_Rkb->setValue(QString::number(raport));
        break;
    }
    case 2: {
        // Enabled again before each choice, since a previous method may have locked it.
        cbFk_Rbn->setEnabled(true);
        // The test for a key above 0 prevents an unselected method from matching a cash method
        // that is not configured and reads as 0.
        if (kasjer() && m_sposob->GetId() > 0 && m_sposob->GetId() == AppLog::System(QStringLiteral("SZP_GOTOWKA"))) {
            rejestrKasjera();
            break;
        }
        // Order of choice: the method's own register, then the workstation's, then the user's. The
        // first one present in the list is taken.
        const int wlasny = vyn::rtl::StrToIntDef(metody("FK_RBN"), 0);
        if (wlasny > 0 && wybierzRejestr(wlasny)) {
            // A register that comes from the method can be changed only if the method says so.
            cbFk_Rbn->setEnabled(metody("ZMIANA_RBN") == AppLog::kJeden);
            break;
        }
        const int stanowiska =
            AppData ? vyn::rtl::StrToIntDef(AppData->Val(mapy::kStanowisko, QStringLiteral("FK_RBN")), 0) : 0;
        if (!(stanowiska > 0 && wybierzRejestr(stanowiska))) {
            // A user row without a register counts as key 0; a key the list lacks selects none.
            const int uzytkownika =
                AppData ? vyn::rtl::StrToIntDef(AppData->Val(mapy::kUzytkownik, QStringLiteral("FK_RBN")), 0) : 0;
            // Only a method without a payment term falls back on the user's register; one with
            // days to pay looks for key 0.
            const bool gotowka = vyn::rtl::StrToIntDef(metody("TERMIN_ZAPLATY"), 0) < 1;
            if (!wybierzRejestr(gotowka ? uzytkownika : 0))
                if (auto *lista = qobject_cast<QComboBox *>(cbFk_Rbn->inputWidget()))
                    lista->setCurrentIndex(-1);
        }
        // A register found this way may be changed by anyone but a cashier.
        cbFk_Rbn->setEnabled(!kasjer());
        break;
    }
    case 3: {
        const QDate od = DataWyst();
        QDate termin = dataEdytora(dtTermin_Zaplaty);
        // A due date before the base date is raised to it. Setting it runs this section once more
        // from the handler, and then the condition no longer holds.
        if (termin.isValid() && od.isValid() && termin < od) {
            termin = od;
            ustawDate(dtTermin_Zaplaty, termin);
        }
        // From 1 to 15 March the label reads "(14 dni)"; if either date is missing the count is 0.
        const qint64 dni = od.isValid() && termin.isValid() ? od.daysTo(termin) : 0;
        static_cast<QLabel *>(lclTermin_Zaplaty)
            ->setText(QStringLiteral("(%1 %2)").arg(dni).arg(
                vyn::rtl::pluralForm(dni, QStringLiteral("dzień"), QStringLiteral("dni"), QStringLiteral("dni"))));
        break;
    }
    case 4: {
        const QVariant wplata = meZaliczka->value();
        // All three must hold: a register is selected, it has no fitting report, and the payment
        // is above 0. Register 5 with report 0 and a payment of 100 raises the alert; lowering the
        // payment to 0 clears it.
        const bool alert = m_rejestr->GetId() >= 1
            && vyn::rtl::StrToIntDef(vyn::rtl::VarToStr(laFk_Rkb->value()), 0) == 0 && !vyn::rtl::VarIsNull(wplata)
            && wplata.toDouble() > 0;
        w::LayoutGroup::setItemVisible(this, QStringLiteral("lciAlert"), alert);
        w::LayoutGroup::setItemVisible(this, QStringLiteral("lciRbnLst"), alert);
        const auto *sposoby = qobject_cast<QComboBox *>(cbFk_Szp->inputWidget());
        // An empty list of methods blocks the approval, but only where the payment group is in
        // use.
        const bool brakSposobu = m_platnosc && (!sposoby || sposoby->count() == 0);
        // The alert disables the button only for kinds with FINANSE equal to 1. For others it is
        // shown as a warning and the approval stays possible.
        btZatwierdz->setEnabled(rodzaju("FINANSE") == AppLog::kJeden ? !alert && !brakSposobu : !brakSposobu);
        break;
    }
    default: break;
    }
}

bool TfrDewZatwierdzDlg::kasjer() const
{
    return AppData && AppData->Val(mapy::kUzytkownik, QStringLiteral("KASJER")) != kZeroDewZatwierdzDlg;
}

// Cash a cashier takes goes into the drawer he works at: his register, else the workstation's, else
// the cash method's, none of them his to change; with none of them in the list he chooses it.
void TfrDewZatwierdzDlg::rejestrKasjera()
{
    const auto klucz = [](int mapa) {
        return AppData ? vyn::rtl::StrToIntDef(AppData->Val(mapa, QStringLiteral("FK_RBN")), 0) : 0;
    };
    // Keys of 0 are skipped, so a register that is not set does not stop the search for the next
    // one.
    for (const int rejestr : {klucz(1), klucz(4), vyn::rtl::StrToIntDef(metody("FK_RBN"), 0)})
        if (rejestr > 0 && wybierzRejestr(rejestr)) {
            cbFk_Rbn->setEnabled(false);
            return;
        }
    // The control was enabled by the calling section and stays so here, which lets the cashier
    // choose.
    if (!wybierzRejestr(0))
        if (auto *lista = qobject_cast<QComboBox *>(cbFk_Rbn->inputWidget()))
            lista->setCurrentIndex(-1);
}

void TfrDewZatwierdzDlg::cbFk_SzpChangeId()
{
    // Without the bound method list there is nothing to propose.
    if (!m_sposob)
        return;
    const int dni = vyn::rtl::StrToIntDef(metody("TERMIN_ZAPLATY"), 0);
    // A method with days to pay proposes no payment now, one without proposes the full amount. For
    // 250 due, 14 days give 0 and a due date 14 days on; 0 days give 250 and the base date itself.
    meZaliczka->setValue(dni > 0 ? 0.0 : doZaplaty());
    const QDate od = DataWyst();
    if (od.isValid())
        ustawDate(dtTermin_Zaplaty, od.addDays(dni));
    // The register depends on the method. If its row changes, cbFk_RbnChangeId looks up the
    // report; section 4 is then run for the new payment as well.
    ControlsDep(2);
    ControlsDep(4);
}

// The report must be found again before the alert is judged, as each register has its own.
void TfrDewZatwierdzDlg::cbFk_RbnChangeId()
{
    ControlsDep(1);
    ControlsDep(4);
}

void TfrDewZatwierdzDlg::dtData_WplatyChange()
{
    // A different payment day can fall outside the report found earlier, so the search is repeated
    // before the alert.
    ControlsDep(1);
    ControlsDep(4);
}

void TfrDewZatwierdzDlg::dtData_WystawieniaPropertiesChange()
{
    // The due date may now lie before its new base date, and the day count has to follow.
    ControlsDep(3);
    ControlsDep(4);
}

void TfrDewZatwierdzDlg::dtDokument_Data_WystawieniaPropertiesChange()
{
    ControlsDep(3);
    ControlsDep(4);
}

void TfrDewZatwierdzDlg::dtTermin_ZaplatyPropertiesChange()
{
    ControlsDep(3);
    ControlsDep(4);
}

void TfrDewZatwierdzDlg::meZaliczkaExit()
{
    ControlsDep(4);
}

void TfrDewZatwierdzDlg::imgAlertClick()
{
    if (AppIF)
        AppIF->Kom(imgAlert->toolTip(), vynKmn::kmnInformacja, 0);
}

// Opens the adding of a cash report with the selected register filled in. The search is repeated
// whatever the outcome, so a fitting new report removes the alert at once.
void TfrDewZatwierdzDlg::btRbnLstClick()
{
    if (TLog *raporty = AppIF ? AppIF->Logs.Val(IDX("MI_RKB")) : nullptr) {
        TAppMapa wartosci{{QStringLiteral("FK_RBN"), QString::number(m_rejestr->GetId())}};
        TAppMapa params;
        raporty->Dodaj(&params, &wartosci, this);
    }
    ControlsDep(1);
    ControlsDep(4);
}

// Merges the dialog's values into the caller's map; keys the dialog does not have keep their
// values.
void TfrDewZatwierdzDlg::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci || !Kontrolki)
        return;
    TMapa zebrane = Kontrolki->GetValuesFromControls(false);
    // An unselected method is removed rather than sent as 0, so the header's method and due date
    // are not touched by the approval.
    if (m_sposob->GetId() == 0)
        zebrane.erase(QStringLiteral("FK_SZP"));
    // Spaces between digit groups would hinder the later conversion to a number: "1 250" is handed
    // over as "1250". A missing amount becomes 0.
    zebrane[QStringLiteral("ZALICZKA")] =
        vynValue(&zebrane, QStringLiteral("ZALICZKA"), kZeroDewZatwierdzDlg).remove(u' ');
    for (auto &[klucz, wartosc] : zebrane)
        (*wartosci)[klucz] = wartosc;
}

void TfrDewZatwierdzDlg::naDate()
{
    (dtData_Zatwierdzenia->isEnabled() ? dtData_Zatwierdzenia : dtData_Wystawienia)->setFocus();
}

// Shows the reason and returns the user to the date that can be corrected.
void TfrDewZatwierdzDlg::odmowa(const QString &tekst)
{
    if (AppIF)
        AppIF->Kom(tekst, vynKmn::kmnInformacja, 0);
    naDate();
}

// Gives 1 when the dialog may be accepted and 0 when it must stay open. Wrong date orders are
// refused outright, unusual distances are only questioned.
int TfrDewZatwierdzDlg::SprawdzPoprawnosc()
{
    const QDate sprzedazy = dataEdytora(dtData_Zatwierdzenia);
    const QDate wystawienia = dataEdytora(dtData_Wystawienia);
    if (rodzaju("GRUPA") == kZeroDewZatwierdzDlg) {
        // For group 0 the accounting date may equal the issue date or follow it.
        if (sprzedazy < wystawienia) {
            odmowa(QStringLiteral("Data ewidencji nie może być wcześniejsza od daty wystawienia dokumentu."));
            return 0;
        }
    } else {
        // For other groups the order is reversed: the sale may not come after the issue.
        if (sprzedazy > wystawienia) {
            odmowa(QStringLiteral("Data sprzedaży nie może być późniejsza od daty wystawienia dokumentu."));
            return 0;
        }
        // Exactly 7 days pass without a question. A sale on 1 March issued on 10 March is 9 days
        // apart and asks.
        if (std::abs(wystawienia.daysTo(sprzedazy)) > 7
            && !takDewZatwierdzDlg(
                "Różnica pomiędzy datą sprzedaży/zaliczki, a datą wystawienia dokumentu jest większa od 7 dni. "
                "Czy kontynuować?")) {
            naDate();
            return 0;
        }
    }
    const QDate teraz = dzis();
    // The distance has no sign, so the two conditions below also compare the dates to tell the
    // future from the past. On the same day it is 0 and neither question is asked.
    const qint64 dni = std::abs(wystawienia.daysTo(teraz));
    if (dni > 0 && wystawienia >= teraz)
        return takDewZatwierdzDlg("Zatwierdzasz dokument z przyszłą datą wystawienia. Czy kontynuować?") ? 1 : 0;
    // A document 14 days old passes silently, one of 15 days needs a yes.
    if (dni > 14 && wystawienia < teraz)
        return takDewZatwierdzDlg("Zatwierdzasz dokument z datą wystawienia starszą niż 2 tygodnie. Czy kontynuować?")
            ? 1
            : 0;
    return 1;
}
