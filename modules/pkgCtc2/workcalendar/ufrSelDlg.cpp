// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrSelDlg.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

#include <QLabel>

namespace w = vyn::widgets;

namespace {

// Collects the user's choice of days and hands it back as a map of texts. The constructor builds
// the boxes and then wires four change slots, through which ticking one mode unticks those it
// excludes. PrzypiszKontrolki links the controls to their keys, and WczytajWartosci reads them
// back and corrects the seven day keys to suit the mode. The kDni table ties the parts together:
// its keys, control names and captions drive the building, the linking and the correction alike.
struct TDzien
{
    const char *klucz;
    const char *kontrolka;
    const char *podpis;
};

// The position in this table is also the index into ckDni, so the order must stay Monday first, as
// the header promises. An eighth entry would not compile, but a missing one would leave null text
// pointers in the last element.
constexpr std::array<TDzien, TfrSelDlg::iDNI> kDni = {{{"PN", "ckPn", "Pn"},
                                                       {"WT", "ckWt", "Wt"},
                                                       {"SR", "ckSr", "Śr"},
                                                       {"CZ", "ckCz", "Cz"},
                                                       {"PT", "ckPt", "Pt"},
                                                       {"SB", "ckSb", "Sb"},
                                                       {"ND", "ckNd", "Nd"}}};

w::CheckBoxEdit *pole(const char *nazwa, const QString &podpis)
{
    return vyn::views::Edytor<w::CheckBoxEdit>(QLatin1String(nazwa), w::EditKind::CheckBox, [&](w::EditProperties &e) {
        e.extra[QStringLiteral("Caption")] = podpis;
    });
}

bool zaznaczone(const w::CheckBoxEdit *c)
{
    return c->value().toBool();
}

// As the user would: the box's change rule runs when the value differs.
void ustaw(w::CheckBoxEdit *c, bool wartosc)
{
    c->changeValue(wartosc);
}

}   // namespace

TfrSelDlg::TfrSelDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    using vyn::views::Edytor;
    using vyn::views::Pozycja;
    setObjectName(QStringLiteral("frSelDlg"));
    stxTytul->setText(QStringLiteral(" · ZAZNACZ DNI NA KALENDARZU · "));
    stxTytul->adjustSize();
    dtDataOd = Edytor<w::DateEdit>(QStringLiteral("dtDataOd"), w::EditKind::Date);
    Pozycja(lcMainGroupControls, QStringLiteral("DataOd"), QStringLiteral("  Data początkowa"), dtDataOd);
    dtDataDo = Edytor<w::DateEdit>(QStringLiteral("dtDataDo"), w::EditKind::Date);
    Pozycja(lcMainGroupControls, QStringLiteral("DataDo"), QStringLiteral("  Data końcowa"), dtDataDo);

    ckWybraneDni = pole("ckWybraneDni", QStringLiteral("Wybrane dni tygodnia"));
    Pozycja(lcMainGroupControls, QStringLiteral("WybraneDni"), QString(), ckWybraneDni);
    // The loop fills ckDni from the same index as kDni, which PrzypiszKontrolki relies on when it
    // pairs a key with a box. The captions go through fromUtf8 because "Śr" is not Latin-1; the
    // control names are plain ASCII.
    lcgDni = new w::LayoutGroup(QStringLiteral("lcgDni"), w::LayoutGroup::Horizontal);
    for (size_t i = 0; i < kDni.size(); ++i) {
        ckDni[i] = pole(kDni[i].kontrolka, QString::fromUtf8(kDni[i].podpis));
        lcgDni->addItem(ckDni[i]);
    }
    lcMainGroupControls->addItem(lcgDni);
    // The row starts hidden to match an unticked ckWybraneDni; afterwards only ckWybraneDniChange
    // shows or hides it.
    lcgDni->hide();
    ckPracujace = pole("ckPracujace", QStringLiteral("Dni ustawowo pracujące"));
    Pozycja(lcMainGroupControls, QStringLiteral("Pracujace"), QString(), ckPracujace);
    ckWolne = pole("ckWolne", QStringLiteral("Dni ustawowo wolne (święta)"));
    Pozycja(lcMainGroupControls, QStringLiteral("Wolne"), QString(), ckWolne);

    auto *okres = new w::LayoutGroup(QStringLiteral("lcgOkres"), w::LayoutGroup::Horizontal);
    ckParzyste = pole("ckParzyste", QStringLiteral("Zaznacz co"));
    okres->addItem(ckParzyste);
    edOkres = Edytor<w::CalcEdit>(QStringLiteral("edOkres"), w::EditKind::Calc,
                                  [](w::EditProperties &e) { e.decimalPlaces = 0; });
    okres->addItem(edOkres);
    cbOkres = Edytor<w::ComboBoxEdit>(QStringLiteral("cbOkres"), w::EditKind::ComboBox, [](w::EditProperties &e) {
        // The list is closed and has a single entry, so the interval in edOkres can only be
        // combined with "Dzień".
        e.fixedList = true;
        e.choices = {{QStringLiteral("Dzień"), QStringLiteral("Dzień")}};
    });
    okres->addItem(cbOkres);
    lcMainGroupControls->addItem(okres);
    // Both fields start disabled to match an unticked ckParzyste; ckParzysteChange enables and
    // disables them together from then on.
    edOkres->setEnabled(false);
    cbOkres->setEnabled(false);

    // Connected last, because the slots use boxes, the day row and the interval fields without
    // testing for null, so all of them must exist before a change can be signalled.
    connect(ckPracujace, &w::EditorWidget::valueChanged, this, &TfrSelDlg::ckPracujaceChange);
    connect(ckWolne, &w::EditorWidget::valueChanged, this, &TfrSelDlg::ckWolneChange);
    connect(ckParzyste, &w::EditorWidget::valueChanged, this, &TfrSelDlg::ckParzysteChange);
    connect(ckWybraneDni, &w::EditorWidget::valueChanged, this, &TfrSelDlg::ckWybraneDniChange);
}

TfrSelDlg::~TfrSelDlg() = default;

void TfrSelDlg::PrzypiszKontrolki()
{
    // The program's own date is preferred over the system clock, which serves only when AppData is
    // not there. Both ends of the range get the same value, so the proposed range is a single day.
    const QDateTime dzis = AppData ? AppData->Data : QDateTime::currentDateTime();
    TvynDbControlLinks2 m;
    // ckWybraneDni gets no link here, so its state never reaches the result under a key of its
    // own; WczytajWartosci expresses it through the seven day keys instead.
    for (size_t i = 0; i < kDni.size(); ++i)
        m[QLatin1String(kDni[i].klucz)] = {new TvynDbControl2(ckDni[i], &TAppInterface::CheckBoxStd, false), QString(),
                                           10, true};
    m[QStringLiteral("WOLNE")] = {new TvynDbControl2(ckWolne, &TAppInterface::CheckBoxStd, false), QString(), 10, true};
    m[QStringLiteral("PRACUJACE")] = {new TvynDbControl2(ckPracujace, &TAppInterface::CheckBoxStd, false), QString(),
                                      10, true};
    m[QStringLiteral("PARZYSTE_NIEPARZYSTE")] = {new TvynDbControl2(ckParzyste, &TAppInterface::CheckBoxStd, false),
                                                 QString(), 0, true};
    m[QStringLiteral("INTERWAL")] = {new TvynDbControl2(edOkres, QStringLiteral("1"), 0), QString(), 3, true};
    m[QStringLiteral("OKRES")] = {new TvynDbControl2(cbOkres, QString(), true), QString(), 10, true};
    m[QStringLiteral("DATA_OD")] = {new TvynDbControl2(dtDataOd, QString(), dzis), QStringLiteral("Data od"), -1, true};
    m[QStringLiteral("DATA_DO")] = {new TvynDbControl2(dtDataDo, QString(), dzis), QStringLiteral("Data do"), -1, true};
    RejestrujKontrolki(&m);
}

void TfrSelDlg::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    TMapa odczytane;
    // The base reads into a temporary map, so the day keys can be corrected before the caller's
    // map is touched.
    TxfrDialog::WczytajWartosci(&odczytane);
    const bool wolne = zaznaczone(ckWolne);
    const bool wybrane = zaznaczone(ckWybraneDni);
    // The day boxes may hold ticks that do not apply, for instance after the row was hidden.
    // Holidays are tested first and turn PN to ND into "0"; otherwise, without chosen weekdays,
    // all seven become "1". With "Wybrane dni tygodnia" ticked and only Pn and Wt marked, neither
    // branch runs and the values stay as the boxes gave them.
    for (const TDzien &d : kDni) {
        if (wolne)
            odczytane[QLatin1String(d.klucz)] = QStringLiteral("0");
        else if (!wybrane)
            odczytane[QLatin1String(d.klucz)] = QStringLiteral("1");
    }
    // Keys read from the form overwrite those of the caller, while other entries already in the
    // caller's map are kept.
    for (auto &[klucz, wartosc] : odczytane)
        (*wartosci)[klucz] = wartosc;
}

int TfrSelDlg::SprawdzPoprawnosc()
{
    return 1;
}

void TfrSelDlg::ckPracujaceChange()
{
    // Being unticked, also by another rule, changes nothing else. This early return ends the
    // chain: ticking ckWolne unticks this box, whose slot then runs and stops here.
    if (!zaznaczone(ckPracujace))
        return;
    // Unticking this box runs ckWybraneDniChange, which hides the day row, just as unticking
    // ckParzyste below disables the interval fields.
    ustaw(ckWybraneDni, false);
    ustaw(ckWolne, false);
    ustaw(ckParzyste, false);
}

void TfrSelDlg::ckWolneChange()
{
    if (!zaznaczone(ckWolne))
        return;
    ustaw(ckPracujace, false);
    ustaw(ckParzyste, false);
    ustaw(ckWybraneDni, false);
}

void TfrSelDlg::ckParzysteChange()
{
    const bool co = zaznaczone(ckParzyste);
    if (co) {
        ustaw(ckPracujace, false);
        ustaw(ckWolne, false);
        // The seven boxes are filled only when none is ticked, so a choice of days made earlier
        // survives. ckWybraneDni is not cleared here, since chosen weekdays and "every n-th" may
        // be used together.
        if (std::none_of(ckDni.begin(), ckDni.end(), zaznaczone))
            for (w::CheckBoxEdit *d : ckDni)
                ustaw(d, true);
    }
    edOkres->setEnabled(co);
    cbOkres->setEnabled(co);
}

void TfrSelDlg::ckWybraneDniChange()
{
    const bool wybrane = zaznaczone(ckWybraneDni);
    // ckParzyste is left alone, so an interval can still be applied to the chosen weekdays. The
    // day ticks are not reset when the row is hidden and reappear when it is shown again.
    if (wybrane) {
        ustaw(ckPracujace, false);
        ustaw(ckWolne, false);
    }
    lcgDni->setVisible(wybrane);
}
