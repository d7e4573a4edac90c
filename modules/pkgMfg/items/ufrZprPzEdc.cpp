// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrZprPzEdc.h"

#include "EditorTypes.h"
#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uMfgFormy.h"
#include "uMfgSloty.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uxfmListaBazowa.h"
#include "uxfrEdytory.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace w = vyn::widgets;
namespace v = vyn::views;

namespace {

// Params key that switches the form to its terminal variant when it holds "1": ControlsDep(2) then
// simplifies the layout, and Zatwierdz caps the quantity that may be split off.
const QString kTerminal = QStringLiteral("TERMINAL_ZAKONCZ_PRODUKCJE");

// A number typed with a comma or a point; 0 when it is none.
double liczbaTekstu(QString tekst)
{
    bool ok = false;
    const double d = tekst.trimmed().replace(u',', u'.').toDouble(&ok);
    return ok ? d : 0;
}

}   // namespace

// Builds all the editors and rows up front, whatever the mode. The status isn't consulted here;
// BeforeShow later shows or hides whole rows and groups by it, and RamkiZalezne fills the
// consumption tab. A row needed in one mode only must therefore still be created here and switched
// there.
TfrZprPzEdc::TfrZprPzEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frZprPzEdc"));
    const auto klucz = [](const char *nazwa) {
        auto *e = v::Edytor<w::ButtonEdit>(QLatin1String(nazwa), w::EditKind::ButtonEdit,
                                           [](w::EditProperties &p) { p.readOnly = true; });
        e->setEnabled(false);
        return e;
    };
    edFk_Zpr = klucz("edFk_Zpr");
    edFk_Nsr = klucz("edFk_Nsr");
    laStatus = v::Edytor<w::LabelEdit>(QStringLiteral("laStatus"), w::EditKind::Label);
    // Hidden from the user but still needed: the label holds the loaded STATUS value, which
    // status() reads back and on which Korekta() and BeforeShow() depend.
    laStatus->hide();
    edIloscZaplanowana = v::Kalkulator(QStringLiteral("edIloscZaplanowana"), "cxerIlosc");
    edIloscZaplanowana->setEnabled(false);
    meZprpz_Ilosc = v::Kalkulator(QStringLiteral("meZprpz_Ilosc"), "cxerIlosc");
    ckRozdziel = v::Flaga(QStringLiteral("ckRozdziel"), QStringLiteral("Rozdziel ilość"));
    ceZprpzIloscWyprodukowana = v::Kalkulator(QStringLiteral("ceZprpzIloscWyprodukowana"), "cxerIlosc");
    btPrzelicz = new QPushButton(QStringLiteral("Przelicz zużycie surowców dla zaznaczonych pozycji"));
    btPrzelicz->setObjectName(QStringLiteral("btPrzelicz"));
    edRoznica = v::Kalkulator(QStringLiteral("edRoznica"), "cxerIlosc");
    edRoznica->setEnabled(false);
    meUwagi = v::Edytor<w::MemoEdit>(QStringLiteral("meUwagi"), w::EditKind::Memo);
    ckKontrola_Jakosci = v::Flaga(QStringLiteral("ckKontrola_Jakosci"), QStringLiteral("Wymaga kontroli jakości"));

    v::Pozycja(lcgMainControls, QStringLiteral("Fk_Zpr"), QStringLiteral("Nr zlecenia prod."), edFk_Zpr);
    v::Pozycja(lcgMainControls, QStringLiteral("Fk_Nsr"), QStringLiteral("Nr seryjny"), edFk_Nsr);
    v::Pozycja(lcgMainControls, QStringLiteral("Status"), QString(), laStatus)->hide();
    v::Pozycja(lcgMainControls, QStringLiteral("IloscZaplanowana"), QStringLiteral("Ilość zaplanowana do produkcji"),
               edIloscZaplanowana);
    // The quantity and its split tick share one group, so BeforeShow can switch them together; the
    // produced quantity and its recalculation button are grouped likewise.
    lcgIlosc = new w::LayoutGroup(QStringLiteral("lcgIlosc"), w::LayoutGroup::Horizontal);
    v::Pozycja(lcgIlosc, QStringLiteral("Zprpz_Ilosc"), QStringLiteral("Ilość"), meZprpz_Ilosc);
    liRozdziel = v::Pozycja(lcgIlosc, QStringLiteral("Rozdziel"), QString(), ckRozdziel);
    liRozdziel->setCaptionVisible(false);
    lcgMainControls->addItem(lcgIlosc);
    lcgWyprodukowana = new w::LayoutGroup(QStringLiteral("lcgWyprodukowana"), w::LayoutGroup::Horizontal);
    v::Pozycja(lcgWyprodukowana, QStringLiteral("ZprpzIloscWyprodukowana"), QStringLiteral("Ilość wyprodukowana"),
               ceZprpzIloscWyprodukowana);
    v::Pozycja(lcgWyprodukowana, QStringLiteral("Przelicz"), QString(), btPrzelicz)->setCaptionVisible(false);
    lcgMainControls->addItem(lcgWyprodukowana);
    liRoznica = v::Pozycja(lcgMainControls, QStringLiteral("Roznica"), QStringLiteral("Różnica"), edRoznica);
    liUwagi = v::Pozycja(lcgMainControls, QStringLiteral("Uwagi"), QStringLiteral("Uwagi"), meUwagi);
    liKontrola = v::Pozycja(lcgMainControls, QStringLiteral("Kontrola_Jakosci"), QString(), ckKontrola_Jakosci);
    liKontrola->setCaptionVisible(false);
    lcgTab = new w::LayoutGroup(QStringLiteral("lcgTab"), w::LayoutGroup::Tabbed);
    auto *skladniki = new QWidget;
    // RamkiZalezne looks this empty page up by its object name and adds the list to its layout, so
    // the name here and the one searched for there must stay the same.
    skladniki->setObjectName(QStringLiteral("paSkladniki"));
    (new QVBoxLayout(skladniki))->setContentsMargins(0, 0, 0, 0);
    liSkladniki = v::Pozycja(lcgTab, QStringLiteral("Skladniki"), QStringLiteral("Zużycie surowców"), skladniki);
    liSkladniki->setCaptionVisible(false);   // the tab carries it
    lcgMainControls->addItem(lcgTab);

    mfg::BezNaglowka(*this);
    mfg::Tytul(*this, edycja ? " · EDYCJA POZYCJI ZLECENIA PRODUKCYJNEGO · " : " · NOWY ... · ");
    // Keeps the difference current while the produced quantity is edited. ControlsDep(1) writes
    // only to the planned quantity and the difference, so it doesn't set off this signal again.
    connect(ceZprpzIloscWyprodukowana, &w::EditorWidget::valueChanged, this, [this] { ControlsDep(1); });
    connect(btPrzelicz, &QPushButton::clicked, this, [this] { btPrzeliczClick(); });
}

TfrZprPzEdc::~TfrZprPzEdc()
{
    // The list exists only if RamkiZalezne created it. It was given the address of
    // m_parametrySkladnikow, so it is deleted in the destructor's body, while that member is still
    // alive.
    if (Skladniki) {
        Skladniki->BeforeDestroy();
        delete Skladniki.data();
    }
}

void TfrZprPzEdc::PrzypiszKontrolki()
{
    const auto picker = [](w::ButtonEdit *edycja, const char *rekord, const char *pole) {
        auto *p = new TvynEditId2(edycja, QStringLiteral("0"));
        if (TvynTable *t = AppIF ? AppIF->Tables.Val(AppIF->IConst(QLatin1String(rekord))) : nullptr)
            p->SetView(t, QLatin1String(pole), QString());
        return p;
    };
    const QString opis = mfg::kEtykietaOpisu;
    // The planned quantity and the difference have no entry because ControlsDep(1) computes them.
    // The split tick has none either: it only decides which way Zatwierdz goes.
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_ZPR")] = {picker(edFk_Zpr, "MI_ZPR", "KOD"), opis, 10, false};
    m[QStringLiteral("FK_NSR")] = {picker(edFk_Nsr, "MI_NSR", "NUMER_SERYJNY"), opis, 10, false};
    m[QStringLiteral("STATUS")] = {new TvynDbControl2(laStatus, QString()), opis, 10, false};
    m[QStringLiteral("UWAGI")] = {new TvynDbControl2(meUwagi, QString(), 0), QStringLiteral("Uwagi"), 500, true};
    m[QStringLiteral("ZPRPZ_ILOSC")] = {new TvynDbControl2(meZprpz_Ilosc, QStringLiteral("0"), 0),
                                        QStringLiteral("Ilość"), 18, true};
    m[QStringLiteral("KONTROLA_JAKOSCI")] = {new TvynDbControl2(ckKontrola_Jakosci, TAppInterface::CheckBoxStd, false),
                                             opis, 1, true};
    m[QStringLiteral("ZPRPZ_ILOSC_WYPRODUKOWANA")] = {
        new TvynDbControl2(ceZprpzIloscWyprodukowana, QStringLiteral("0"), 0), QStringLiteral("Ilość wyprodukowana"),
        18, true};
    RejestrujKontrolki(&m);
}

void TfrZprPzEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    // The base class gets the complete map first; FK_ZPR is taken out only afterwards. The erase
    // acts on the caller's own map, so the key is gone for whoever uses it next.
    TxfrEdycja::WczytajWartosci(wartosci);
    wartosci->erase(QStringLiteral("FK_ZPR"));
}

QString TfrZprPzEdc::status() const
{
    // Meaningful only once the values have been loaded into the label; before that no status
    // comparison can match.
    return laStatus->value().toString().trimmed();
}

bool TfrZprPzEdc::Korekta() const
{
    const QString s = status();
    // Both conditions are needed: KOREKTA_ZUZYCIA of 1 with status "2" or "3" is a correction,
    // with status "4" it isn't. A missing parameter counts as 0.
    return AppLog::vynIntValue(Params, QStringLiteral("KOREKTA_ZUZYCIA"), 0) == 1 && (s == u"2" || s == u"3");
}

double TfrZprPzEdc::liczbaPola(const w::CalcEdit *pole) const
{
    return liczbaTekstu(pole->value().toString());
}

void TfrZprPzEdc::RamkiZalezne()
{
    const int n = IDX("MI_ZSR");
    // Outside a correction no list is built, and an existing one isn't built twice. As Korekta()
    // reads the status label, the values must be loaded before this runs.
    if (!Korekta() || Skladniki || !AppIF || !AppIF->ListFrames.Val(n))
        return;
    // Kept in a member, not a local, because the list receives its address. PkValue ties the list
    // to this one item through FK_ZSR_ZPRPZ.
    m_parametrySkladnikow = {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZSR_ZPRPZ")},
                             {QStringLiteral("_@FK_VALUE"), PkValue},
                             {QStringLiteral("_@TITLE"), QStringLiteral(" · ZUŻYCIE SUROWCÓW · ")},
                             {QStringLiteral("_@DISABLE_EDITING"), QStringLiteral("1")},
                             {QStringLiteral("_@TRANSACTION"), QStringLiteral("1")},
                             {QStringLiteral("ZUZYCIE"), QStringLiteral("1")}};
    QWidget *strona = liSkladniki->findChild<QWidget *>(QStringLiteral("paSkladniki"));
    Skladniki = AppIF->fmLista(n, n, n, &m_parametrySkladnikow, strona);
    if (Skladniki && strona) {
        strona->layout()->addWidget(Skladniki);
        strona->setMinimumHeight(200);
    }
}

void TfrZprPzEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    const int a = AppLog::vynIntValue(Params, QStringLiteral("_EDYCJA_ILOSCI"), 0);
    const bool korekta = Korekta();
    const bool koniec = status() == u"4";
    // The modes exclude each other. In a correction the produced quantity, the difference and the
    // consumption tab show, while the quantity, quality control and remarks are hidden. Otherwise
    // the remarks show, and the quantity and quality control join them only if _EDYCJA_ILOSCI is 1
    // and the status isn't "4".
    lcgWyprodukowana->setVisible(korekta);
    liRoznica->setVisible(korekta);
    lcgTab->setVisible(korekta);
    lcgIlosc->setVisible(a == 1 && !korekta && !koniec);
    liKontrola->setVisible(a == 1 && !korekta && !koniec);
    liUwagi->setVisible(!korekta);
    ControlsDep(1);
    // Has to follow the visibility settings above: the terminal variant hides the remarks and
    // quality control rows that they may just have shown.
    ControlsDep(2);
    // The form takes the size of the rows the mode leaves shown (the terminal's hidden ones included).
    if (RosnieDoTresci)
        SetFormWeightAndHeight();
}

void TfrZprPzEdc::ControlsDep(int sekcja)
{
    if (sekcja == 1) {
        const double ilosc = liczbaPola(meZprpz_Ilosc);
        edIloscZaplanowana->setValue(ilosc);
        // Produced minus planned, so a shortfall is negative: 8 produced against 10 planned gives
        // -2. An empty or unreadable editor counts as 0.
        edRoznica->setValue(liczbaPola(ceZprpzIloscWyprodukowana) - ilosc);
    } else if (sekcja == 2) {
        if (AppLog::vynValue(Params, kTerminal) != u"1")
            return;
        // Ticked and then hidden, so at the terminal the user can't undo it and Zatwierdz takes
        // the split path.
        ckRozdziel->setValue(true);
        liRozdziel->hide();
        liKontrola->hide();
        liUwagi->hide();
        for (QWidget *pole : {static_cast<QWidget *>(edIloscZaplanowana), static_cast<QWidget *>(meZprpz_Ilosc)}) {
            QFont f = pole->font();
            f.setPointSize(14);
            pole->setFont(f);
        }
    } else if (AppIF) {
        AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji %1!").arg(sekcja), vynKmn::kmnBlad);
    }
}

int TfrZprPzEdc::Zatwierdz()
{
    // Without the tick the base class saves as usual. With it the base is not called: the quantity
    // is only checked and handed over through Params and Wartosci. A refusal returns -1 and keeps
    // the focus on the quantity.
    if (!v::Zaznaczony(ckRozdziel))
        return TxfrEdycja::Zatwierdz();
    // Comes before the quantity is read, so that the check works on what the editors have
    // accepted.
    if (!PrzyjmijEdytory(this))
        return -1;
    // Text that is no number arrives as 0 and is refused below along with real zeros.
    const double q = liczbaPola(meZprpz_Ilosc);
    const auto odmowa = [this](const QString &tekst) {
        if (AppIF)
            AppIF->Kom(tekst, vynKmn::kmnInformacja);
        meZprpz_Ilosc->setFocus();
        return -1;
    };
    // A negative quantity is refused as zero is: the split procedure refuses it as well.
    if (q <= 0)
        return odmowa(QStringLiteral("Ilość musi być większa od zera."));
    if (AppLog::vynValue(Params, kTerminal) == u"1") {
        // The limit itself is allowed: with "5,5" a quantity of 5.5 passes and 6 is refused. If
        // the parameter is missing the limit is 0, so every positive quantity is refused.
        const QString m = AppLog::vynValue(Params, QStringLiteral("MAX_ILOSC_DO_ROZDZIELENIA"), QStringLiteral("0"));
        if (q > liczbaTekstu(m))
            return odmowa(QStringLiteral("Ilość nie może być większa od minimalnej ilości zakończonej na wszystkich "
                                         "etapach produkcyjnych, równej ")
                          + m.trimmed());
    }
    // Marks for the caller that the quantity is to be split off; it is set only after all the
    // checks have passed.
    if (Params)
        (*Params)[QStringLiteral("__ROZDZIEL_ILOSC")] = QStringLiteral("1");
    if (Wartosci)
        (*Wartosci)[QStringLiteral("ZPRPZ_ILOSC")] = meZprpz_Ilosc->value().toString();
    return 1;
}

void TfrZprPzEdc::btPrzeliczClick()
{
    // Null when the list was never created or is of another class; that case ends in the same
    // message as an empty selection.
    auto *lista = qobject_cast<TxfmListaBazowa *>(Skladniki.data());
    const QStringList klucze =
        lista ? v::KluczeCalkowite(lista->GetSelectedIdList(QStringLiteral("ID"))) : QStringList();
    // Must stop here, as the keys are joined straight into the condition below and an empty list
    // would produce an invalid "IN ()".
    if (klucze.isEmpty()) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Nie zaznaczono żadnej pozycji."), vynKmn::kmnInformacja);
        return;
    }
    TvynTable *skladniki = AppIF ? AppIF->Tables.Val(IDX("MI_ZSR")) : nullptr;
    QString znaleziony;
    // Looks for selected rows whose used quantity already differs from the recipe's. Negative
    // means the table is unavailable or the read failed, and nothing is recalculated; 0 means no
    // such row, so no question is asked.
    const int odczyt = skladniki ? skladniki->SelectFieldWhere(znaleziony, QStringLiteral("ID"),
                                                               QStringLiteral(" WHERE ILOSC_RECEPTURA <> ILOSC_ZUZYTA "
                                                                              "AND ID IN (")
                                                                   + klucze.join(u',') + u')')
                                 : -1;
    if (odczyt < 0)
        return;
    // AppIF needs no check here: a result above 0 is possible only if the table was obtained
    // through it. Any answer but yes leaves the rows as they are.
    if (odczyt > 0
        && AppIF->Kom(QStringLiteral("Jedna lub więcej zaznaczonych pozycji miała wprowadzoną korektę zużycia. Czy "
                                     "mimo to kontynuować? "),
                      vynKmn::kmnZapytanie)
            != vynKmn::odpTak)
        return;
    // The keys go as one comma-separated text, for example "12,15", together with the produced
    // quantity as it stands in the editor, saved or not.
    TAppMapa params{
        {QStringLiteral("ID_LIST"), klucze.join(u',')},
        {QStringLiteral("ZPRPZ_ILOSC_WYPRODUKOWANA"), QString::number(liczbaPola(ceZprpzIloscWyprodukowana))}};
    TLog::OperacjaObiektu(IDX("MI_ZSR"), sloty::zsr::kPrzeliczIlosc, &params, this, 0, nullptr);
    // Reloads the rows after the operation, so the list shows the recalculated consumption.
    lista->Refresh(0);
}

#include "moc_ufrZprPzEdc.cpp"
