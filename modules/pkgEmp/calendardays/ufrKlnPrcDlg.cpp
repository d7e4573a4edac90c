// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrKlnPrcDlg.h"

#include "Convert.h"
#include "DialogExec.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <QColorDialog>
#include <QLabel>
#include <QPushButton>
#include <stdexcept>

namespace w = vyn::widgets;
using AppLog::vynValue;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Builds and runs the dialog for a work day or a run of days, in a template variant and an
// employee-day variant chosen by TRYB. The constructor reads the variant, checks the numbers and
// builds the editors; PrzypiszKontrolki binds them by key, and AfterCreate sets the first visible
// state. After that the editors' change signals drive which rows are enabled and the total of
// hours. The handlers read values back through Kontrolki, so they first check that it exists.
// SprawdzPoprawnosc decides at the end whether the period is acceptable.
const QString kKlnStatus = QStringLiteral("STATUS");
const QString kKlnKolor = QStringLiteral("KOLOR");
const QString kKlnOd = QStringLiteral("DATA_OD");
const QString kKlnDo = QStringLiteral("DATA_DO");
const QString kKlnGodzinaOd = QStringLiteral("GODZINA_OD");
const QString kKlnGodzinaDo = QStringLiteral("GODZINA_DO");
constexpr int kKlnCzerwony = 255;
// Must equal the position of "Nieobecny" in kStatusyDnia, because the radio values are numbered
// from that list.
constexpr int kKlnNieobecny = 1;

// The status items of a template day, and of an employee's calendar day (the codes of KALENDARZ_DNI).
constexpr const char *kStatusySzablonu[] = {"Dzień roboczy", "Dzień wolny", "Święto"};
constexpr const char *kStatusyDnia[] = {"Dzień pracujący", "Nieobecny", "Dzień wolny od pracy"};

// A value that must be an integer when given; throws (nothing opens) otherwise.
int calkowitaKln(const QString &tekst, const char *klucz)
{
    int n = 0;
    if (!vyn::rtl::TryStrToInt(tekst, n))
        throw std::invalid_argument(std::string(klucz) + " is no integer");
    return n;
}

// A colour as its decimal number: red in the low byte, blue in the high one.
int numerKoloru(const QColor &k)
{
    // Orange (255, 128, 0) gives 255 + 128 * 256 + 0 = 33023; the alpha part is dropped.
    return k.red() | (k.green() << 8) | (k.blue() << 16);
}

QColor kolorNumeru(int n)
{
    // Undoes numerKoloru: 33023 gives 255, then 33023 >> 8 = 128, then 0. The masks drop bits
    // above the lowest 24.
    return QColor(n & 0xFF, (n >> 8) & 0xFF, (n >> 16) & 0xFF);
}

QTime czasKln(const QString &tekst)
{
    QTime t;
    return vyn::rtl::TryStrToTime(tekst, t) ? t : QTime();
}

w::LayoutGroup *wierszKln(const char *nazwa, w::LayoutGroup *grupa)
{
    auto *g = new w::LayoutGroup(QLatin1String(nazwa), w::LayoutGroup::Horizontal);
    grupa->addItem(g);
    return g;
}

}   // namespace

TfrKlnPrcDlg::TfrKlnPrcDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frKlnPrcDlg"));
    // Read first, because the template check below, the status list and the later handlers all
    // branch on it.
    m_trybDnia = vynValue(params, QStringLiteral("TRYB")) == u"KDN";
    if (!m_trybDnia)
        m_szablon = calkowitaKln(vynValue(wartosci, QStringLiteral("FK_KZP_KPS")), "FK_KZP_KPS");
    // The result is dropped: the call is here so that a STATUS that is no integer throws before
    // any editor is built.
    calkowitaKln(vynValue(wartosci, kKlnStatus, QStringLiteral("0")), "STATUS");

    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcMainGroupHeader"), false);
    cbSzablon = Edytor<w::ComboBoxEdit>(QStringLiteral("cbSzablon"), w::EditKind::ComboBox);
    lcgSzablon = Pozycja(lcMainGroupControls, QStringLiteral("Szablon"), QStringLiteral("Szablon"), cbSzablon);

    auto *okres = wierszKln("lcgOkres", lcMainGroupControls);
    lcgOkres = okres;
    dtDataOd = Edytor<w::DateEdit>(QStringLiteral("dtDataOd"), w::EditKind::Date);
    dtDataDo = Edytor<w::DateEdit>(QStringLiteral("dtDataDo"), w::EditKind::Date);
    Pozycja(okres, QStringLiteral("DataOd"), QStringLiteral("Okres od"), dtDataOd);
    Pozycja(okres, QStringLiteral("DataDo"), QStringLiteral("  do "), dtDataDo);

    rgStatus =
        Edytor<w::RadioGroupEdit>(QStringLiteral("rgStatus"), w::EditKind::RadioGroup, [this](w::EditProperties &p) {
            // Values count up from 0 in list order, so moving an item changes the stored code. In
            // the template list 1 is "Dzień wolny", in the day list it is "Nieobecny".
            int wartosc = 0;
            for (const char *opis : m_trybDnia ? kStatusyDnia : kStatusySzablonu)
                p.choices.push_back(w::EditChoice{wartosc++, QString::fromUtf8(opis), -1});
        });
    Pozycja(lcMainGroupControls, QStringLiteral("Status"), QStringLiteral("Status"), rgStatus);
    zbudujGodziny();

    edKolor = Edytor<w::TextEdit>(QStringLiteral("edKolor"), w::EditKind::Text);
    // Hidden but bound: this field carries the KOLOR number, while the button below shows the
    // colour to the user.
    Pozycja(lcMainGroupControls, QStringLiteral("Kolor"), QStringLiteral("Wartość koloru"), edKolor)->hide();
    cbKolor = new QPushButton;
    cbKolor->setObjectName(QStringLiteral("cbKolor"));
    Pozycja(lcMainGroupControls, QStringLiteral("ZaznaczKolor"), QStringLiteral("Zaznacz kolorem"), cbKolor);
    connect(cbKolor, &QPushButton::clicked, this, &TfrKlnPrcDlg::wybierzKolor);

    edFkPbn = Edytor<w::ButtonEdit>(QStringLiteral("edFkPbn"), w::EditKind::ButtonEdit, 1);
    lcgPowod = Pozycja(lcMainGroupControls, QStringLiteral("Powod"), QStringLiteral("Powód"), edFkPbn);
    lcgPowod->hide();
    // Off until rgStatusPropertiesChange turns it on, which it does in the day variant alone; in
    // the template variant the row stays hidden.
    lcgPowod->setEnabled(false);
    connect(edFkPbn, &w::EditorWidget::buttonClicked, this, [this](int) { cxButtonEdit1PropertiesButtonClick(); });

    meUwagi = Edytor<w::MemoEdit>(QStringLiteral("meUwagi"), w::EditKind::Memo,
                                  [](w::EditProperties &p) { p.maxLength = 1000; });
    Pozycja(lcMainGroupControls, QStringLiteral("Uwagi"), QStringLiteral("Uwagi"), meUwagi);

    // Both wrappers go into the map made by PrzypiszKontrolki, so they must exist before that
    // runs.
    m_szablony = new TvynComboBoxId2(cbSzablon, QString(), false);
    m_powod = new TvynEditId2(edFkPbn, QString());
    m_powod->SetProperty(QStringLiteral("FIRST_POSITION"), QString());
    connect(rgStatus, &w::EditorWidget::valueChanged, this, &TfrKlnPrcDlg::rgStatusPropertiesChange);
}

TfrKlnPrcDlg::~TfrKlnPrcDlg() = default;

void TfrKlnPrcDlg::zbudujGodziny()
{
    auto *godziny = wierszKln("lcgGodziny", lcMainGroupControls);
    lcgGodziny = godziny;
    // Hours and minutes.
    const auto godzinyIMinuty = [](w::EditProperties &p) { p.dateDisplayFormat = QStringLiteral("hh:mm"); };
    dtGodzina_Pracy_Od = Edytor<w::TimeEdit>(QStringLiteral("dtGodzina_Pracy_Od"), w::EditKind::Time, godzinyIMinuty);
    dtGodzina_Pracy_Do = Edytor<w::TimeEdit>(QStringLiteral("dtGodzina_Pracy_Do"), w::EditKind::Time, godzinyIMinuty);
    Pozycja(godziny, QStringLiteral("GodzinaOd"), QStringLiteral("Godziny pracy od"), dtGodzina_Pracy_Od);
    Pozycja(godziny, QStringLiteral("GodzinaDo"), QStringLiteral(" do"), dtGodzina_Pracy_Do);
    laPracuje = new QLabel;
    laPracuje->setObjectName(QStringLiteral("laPracuje"));
    Pozycja(godziny, QStringLiteral("Pracuje"), QString(), laPracuje)->setCaptionVisible(false);
    connect(dtGodzina_Pracy_Od, &w::EditorWidget::valueChanged, this, &TfrKlnPrcDlg::ObliczCzasPracy);
    connect(dtGodzina_Pracy_Do, &w::EditorWidget::valueChanged, this, &TfrKlnPrcDlg::ObliczCzasPracy);
}

void TfrKlnPrcDlg::PrzypiszKontrolki()
{
    const QDate dzis = QDate::currentDate();
    TvynDbControlLinks2 m;
    // Bound under another key than the FK_KZP_KPS the constructor reads, so the template is set by
    // ChangeId with m_szablon.
    m[QStringLiteral("FK_KSZ_KPS")] = {m_szablony, QStringLiteral("Szablon"), 0, true};
    m[kKlnOd] = {new TvynDbControl2(dtDataOd, QString(), QDateTime()), QStringLiteral("Okres od"), 0, true};
    m[kKlnDo] = {new TvynDbControl2(dtDataDo, QString(), QDateTime()), QStringLiteral("do"), 0, true};
    m[kKlnStatus] = {new TvynDbControl2(rgStatus, 0), QStringLiteral("Status"), 0, true};
    m[kKlnGodzinaOd] = {new TvynDbControl2(dtGodzina_Pracy_Od, QString(), QDateTime(dzis, QTime(8, 0))),
                        QStringLiteral("Godziny pracy od"), 0, true};
    m[kKlnGodzinaDo] = {new TvynDbControl2(dtGodzina_Pracy_Do, QString(), QDateTime(dzis, QTime(16, 0))),
                        QStringLiteral("do"), 0, true};
    // The largest number numerKoloru gives is 16777215, eight digits, so it fits the length of 10.
    m[kKlnKolor] = {new TvynDbControl2(edKolor, QString::number(kKlnCzerwony), 0), QStringLiteral("Wartość koloru"), 10,
                    true};
    m[QStringLiteral("FK_KDN_PNB")] = {m_powod, QStringLiteral("Powód"), 0, false};
    m[QStringLiteral("UWAGI")] = {new TvynDbControl2(meUwagi, QString(), 0), QStringLiteral("Uwagi"), 1000, true};
    RejestrujKontrolki(&m);
    if (AppIF) {
        m_szablony->SetView(AppIF->Tables.Val(IDX("MI_KPS")), QStringLiteral("KOD"), QString(), QStringLiteral("KOD"));
        m_szablony->ChangeId(m_szablon);
        m_powod->SetView(AppIF->Tables.Val(IDX("MI_PBN")), QStringLiteral("OPIS"), QString());
    }
    lcgSzablon->setEnabled(false);
}

void TfrKlnPrcDlg::AfterCreate()
{
    TxfrDialog::AfterCreate();
    // Set again after the base step, so that m_szablon stands whatever that step put into the
    // chooser.
    if (!m_trybDnia)
        m_szablony->ChangeId(m_szablon);
    lcgSzablon->setVisible(!m_trybDnia);
    rgStatus->setValue(vyn::rtl::StrToIntDef(vynValue(Wartosci, kKlnStatus, QStringLiteral("0")), 0));
    // Without a first day there is no period to ask for. The date editors stay bound although
    // their row is hidden.
    if (vynValue(Wartosci, kKlnOd).trimmed().isEmpty())
        lcgOkres->hide();
    // A missing or unreadable KOLOR falls back to 255, plain red.
    UstawKolor(kolorNumeru(vyn::rtl::StrToIntDef(vynValue(Wartosci, kKlnKolor), kKlnCzerwony)));
    // Called directly so that the rows and the total are right even if setting the values above
    // raised no change signal.
    rgStatusPropertiesChange();
    ObliczCzasPracy();
    adjustSize();
}

void TfrKlnPrcDlg::rgStatusPropertiesChange()
{
    // With no bindings yet, or with no readable status, this is -1: the hours go off and no reason
    // is asked for.
    const int status = vyn::rtl::StrToIntDef(Kontrolki ? Kontrolki->GetValueFromControl(kKlnStatus) : QString(), -1);
    lcgGodziny->setEnabled(status == 0);
    // In the template variant status 1 means a day off, which takes no absence reason.
    if (m_trybDnia) {
        lcgPowod->setVisible(status == kKlnNieobecny);
        lcgPowod->setEnabled(status == kKlnNieobecny);
    }
}

void TfrKlnPrcDlg::ObliczCzasPracy()
{
    if (!Kontrolki)
        return;
    const QTime od = czasKln(Kontrolki->GetValueFromControl(kKlnGodzinaOd));
    const QTime doGodziny = czasKln(Kontrolki->GetValueFromControl(kKlnGodzinaDo));
    // While a time is missing or unreadable, the label keeps its last total.
    if (!od.isValid() || !doGodziny.isValid())
        return;
    constexpr int kDoba = 24 * 3600;
    // An end not after the start belongs to the next day: 22:00 to 06:00 is 86400 - 79200 + 21600
    // = 28800 seconds, or 8 hours. Equal times count as a full 24 hours.
    const int sekundy =
        doGodziny > od ? od.secsTo(doGodziny) : kDoba - QTime(0, 0).secsTo(od) + QTime(0, 0).secsTo(doGodziny);
    // Leftover seconds are cut off; 495 minutes then splits into 495 / 60 = 8 and 495 % 60 = 15,
    // shown as "08:15".
    const int minuty = sekundy / 60;
    laPracuje->setText(
        QStringLiteral(" Łącznie: ")
        + QStringLiteral("%1:%2").arg(minuty / 60, 2, 10, QLatin1Char('0')).arg(minuty % 60, 2, 10, QLatin1Char('0')));
}

// Keeps three places in step: m_kolor, from which the picker starts, the look of the button, and
// the bound KOLOR value.
void TfrKlnPrcDlg::UstawKolor(const QColor &kolor)
{
    m_kolor = kolor;
    const bool domyslny = numerKoloru(kolor) == kKlnCzerwony;
    cbKolor->setText(domyslny ? QStringLiteral("Domyślny") : kolor.name());
    QPalette paleta = cbKolor->palette();
    paleta.setColor(QPalette::Button, kolor);
    cbKolor->setPalette(paleta);
    if (Kontrolki)
        Kontrolki->SetValueToControl(kKlnKolor, QString::number(numerKoloru(kolor)));
}

void TfrKlnPrcDlg::wybierzKolor()
{
    QColorDialog wybor(m_kolor, this);
    if (vyn::rtl::execDialog(wybor) == QDialog::Accepted)
        UstawKolor(wybor.selectedColor());
}

void TfrKlnPrcDlg::cxButtonEdit1PropertiesButtonClick()
{
    if (!AppIF)
        return;
    const int n = IDX("MI_PBN");
    TAppMapa params;
    const int wybrany = AppIF->fmLista(n, true, n, n, &params, this);
    if (wybrany > 0)
        m_powod->ChangeId(wybrany);
}

// Answers 1 to accept and -1 to refuse. The hours are not compared, since an end before the start
// means work past midnight.
int TfrKlnPrcDlg::SprawdzPoprawnosc()
{
    const TMapa wartosci = Kontrolki ? Kontrolki->GetValuesFromControls(false) : TMapa();
    QDate od, doDnia;
    // Refuses when both dates can be read and the first is later. Equal dates pass as a single
    // day, and so does a period with a date that cannot be read.
    if (vyn::rtl::TryStrToDate(vynValue(&wartosci, kKlnOd), od)
        && vyn::rtl::TryStrToDate(vynValue(&wartosci, kKlnDo), doDnia) && od > doDnia) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Data do nie może być mniejsza niż data od"), vynKmn::kmnBlad, 0);
        return -1;
    }
    return 1;
}
