// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrSczEdc.h"

#include "Figures.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "Regional.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uMchFormularz.h"
#include "uMchSloty.h"
#include "uMchWybory.h"
#include "uvynTable.h"

#include <QLabel>
#include <QToolButton>

namespace {

namespace w = vyn::widgets;

// Builds the form of a spare part row and shows the available stock beside its quantities. The
// links made in PrzypiszKontrolki must exist before BeforeShow, which reads the product's unit,
// its stock control flag and its key through m_czesc. AKCJA_WYKONAJ in Params switches the form
// from the planned to the used quantity, and WczytajWartosci hands the mark on with the values.
const QString kWykonajSczEdc = QStringLiteral("AKCJA_WYKONAJ");

QLabel *etykieta(const QString &nazwa)
{
    auto *l = new QLabel;
    l->setObjectName(nazwa);
    return l;
}

// A quantity with its unit and stock labels in one row, the group named lcg + nazwa.
w::LayoutGroup *ilosc(w::LayoutGroup *grupa, const QString &nazwa, const QString &podpis, w::CalcEdit *&edytor,
                      QLabel *&jm, QLabel *&stan)
{
    auto *wiersz = new w::LayoutGroup(QStringLiteral("lcg") + nazwa, w::LayoutGroup::Horizontal);
    grupa->addItem(wiersz);
    // The editor and both labels go back through the reference parameters, so one call fills the
    // members of a whole quantity row.
    edytor = mch::Edytor<w::CalcEdit>(QStringLiteral("ed") + nazwa, w::EditKind::Calc,
                                      [](w::EditProperties &e) { e.decimalPlaces = 4; });
    mch::Pozycja(wiersz, nazwa, podpis, edytor);
    jm = etykieta(QStringLiteral("laJm") + nazwa);
    stan = etykieta(QStringLiteral("laStan") + nazwa);
    mch::Pozycja(wiersz, QStringLiteral("Jm") + nazwa, QString(), jm)->setCaptionVisible(false);
    mch::Pozycja(wiersz, QStringLiteral("Stan") + nazwa, QString(), stan)->setCaptionVisible(false);
    return wiersz;
}

}   // namespace

TfrSczEdc::TfrSczEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    edFk_Scz_Prd = mch::Edytor<w::ButtonEdit>(QStringLiteral("edFk_Scz_Prd"), w::EditKind::ButtonEdit, 1);
    // The part cannot be changed here: its buttons are hidden and the field is read-only.
    for (QToolButton *b : edFk_Scz_Prd->findChildren<QToolButton *>())
        b->hide();
    edFk_Scz_Prd->setReadOnly(true);
    mch::Pozycja(lcgMainControls, QStringLiteral("Fk_Scz_Prd"), QStringLiteral("Część"), edFk_Scz_Prd);
    edFk_Scz_Sdz = mch::Edytor<w::ButtonEdit>(QStringLiteral("edFk_Scz_Sdz"), w::EditKind::ButtonEdit, 1);
    // Typing is barred, but unlike the part this editor keeps its button, through which another
    // activity is chosen.
    edFk_Scz_Sdz->setReadOnly(true);
    mch::Pozycja(lcgMainControls, QStringLiteral("Fk_Scz_Sdz"), QStringLiteral("Czynność"), edFk_Scz_Sdz);
    // Hidden holder of the order's key, which the activity chooser reads to narrow its list.
    laFk_Scz_Srw = mch::Edytor<w::LabelEdit>(QStringLiteral("laFk_Scz_Srw"), w::EditKind::Label);
    mch::Pozycja(lcgMainControls, QStringLiteral("Fk_Scz_Srw"), QString(), laFk_Scz_Srw)->hide();
    lcgIlosc = ilosc(lcgMainControls, QStringLiteral("Ilosc"), QStringLiteral("Ilość planowana"), edIlosc, laJmIlosc,
                     laStanIlosc);
    lcgIloscWykonana = ilosc(lcgMainControls, QStringLiteral("IloscWykonana"), QStringLiteral("Ilość wykonana"),
                             edIloscWykonana, laJmIloscWykonana, laStanIloscWykonana);
    // Hidden until ControlsDep(1) finds the execution mode.
    lcgIloscWykonana->hide();
    mch::UstawTytul(this, edycja ? QStringLiteral(" · EDYCJA CZĘŚCI· ") : QStringLiteral(" · NOWA CZĘŚĆ· "));
    connect(edFk_Scz_Sdz, &w::EditorWidget::buttonClicked, this, &TfrSczEdc::edFk_Scz_SdzPropertiesButtonClick);
}

void TfrSczEdc::PrzypiszKontrolki()
{
    m_czesc = new TvynEditId2(edFk_Scz_Prd, QStringLiteral("0"));
    // The view also lets produkt() read other columns of the chosen product, such as FK_JM.
    m_czesc->SetView(AppIF->Tables.Val(IDX("MI_PRD")), QStringLiteral("KOD"), QString());
    m_czynnosc = new TvynEditId2(edFk_Scz_Sdz, QStringLiteral("0"));
    m_czynnosc->SetView(AppIF->Views.Val(IDX("MI_SRWDZL")), QStringLiteral("DZL_OPIS"), QString());
    const QString opis = QStringLiteral("opis...");
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_SCZ_PRD")] = {m_czesc, opis, 10, true};
    m[QStringLiteral("FK_SCZ_SDZ")] = {m_czynnosc, opis, 10, true};
    m[QStringLiteral("FK_SCZ_SRW")] = {new TvynDbControl2(laFk_Scz_Srw, QString()), opis, 10, true};
    m[QStringLiteral("ILOSC")] = {new TvynDbControl2(edIlosc, QStringLiteral("0"), 0), opis, 18, true};
    m[QStringLiteral("ILOSC_WYKONANA")] = {new TvynDbControl2(edIloscWykonana, QStringLiteral("0"), 0), opis, 18, true};
    RejestrujKontrolki(&m);
}

bool TfrSczEdc::wykonanie() const
{
    return AppLog::vynValue(Params, kWykonajSczEdc) == u"1";
}

QString TfrSczEdc::produkt(const QString &kolumna) const
{
    return m_czesc ? m_czesc->GetValue(kolumna) : QString();
}

void TfrSczEdc::BeforeShow()
{
    QString symbol;
    // Without a unit on the product or without the MI_JM table the symbol stays empty, and so do
    // both unit labels.
    if (TvynTable *jednostki = AppIF->Tables.Val(IDX("MI_JM"));
        jednostki && !produkt(QStringLiteral("FK_JM")).isEmpty())
        jednostki->SelectFieldPk(symbol, QStringLiteral("SYMBOL"), produkt(QStringLiteral("FK_JM")));
    laJmIlosc->setText(symbol);
    laJmIloscWykonana->setText(symbol);
    // Section 1 settles which rows and labels show and section 2 fills in the stock; the form is
    // sized only after both.
    ControlsDep(1);
    ControlsDep(2);
    SetFormWeightAndHeight();
    edIlosc->setFocus();
}

void TfrSczEdc::ControlsDep(int sekcja)
{
    switch (sekcja) {
    case 1:
        // In the execution mode the planned quantity is locked and the stock shows beside the used
        // one instead.
        if (wykonanie()) {
            lcgIloscWykonana->show();
            edIlosc->setEnabled(false);
            laStanIlosc->hide();
        }
        // For "0" both stock labels go, in either mode; any other value, an empty one included,
        // leaves them as the mode set them.
        if (produkt(QStringLiteral("KONTROLUJ_STAN")) == u"0") {
            laStanIlosc->hide();
            laStanIloscWykonana->hide();
        }
        break;
    case 2: SetMax(); break;
    default:
        AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji ") + QString::number(sekcja)
                       + QStringLiteral("!"),
                   vynKmn::kmnBlad);
    }
}

void TfrSczEdc::SetMax()
{
    TAppMapa params{{QStringLiteral("PRD_ID"), QString::number(m_czesc ? m_czesc->GetId() : 0)}};
    TAppMapa wynik;
    // The stock comes back in wynik under ILOSC. With no MI_SCZ logic object the map stays empty
    // and the conversion falls back to 0. The figure is only displayed; no limit is set on the
    // editors here.
    if (TLog *czesci = AppIF->Logs.Val(IDX("MI_SCZ")))
        czesci->Operacja(sloty::scz::kZwrocStan, &params, this, 0, &wynik);
    const double stan = AppLog::vynStrToDouble(AppLog::vynValue(&wynik, QStringLiteral("ILOSC")), 0);
    const QString tekst =
        QStringLiteral("Stan dyspozycyjny: ") + vyn::rtl::formatFigure(vyn::rtl::Figure::Quantity, stan);
    laStanIlosc->setText(tekst);
    laStanIloscWykonana->setText(tekst);
}

void TfrSczEdc::edFk_Scz_SdzPropertiesButtonClick(int przycisk)
{
    if (przycisk != 0)
        return;
    mch::TWyborCzynnosci wybor;
    wybor.zlecenie = laFk_Scz_Srw->value().toString().toInt();
    wybor.biezaca = m_czynnosc->GetId();
    wybor.zLokalizacja = true;
    // The default is true, so it has to be cleared for the list to open without the transaction
    // mark.
    wybor.wTransakcji = false;
    const int id = mch::WybierzCzynnosc(wybor, this);
    if (id > 0)
        m_czynnosc->ChangeId(id);
}

void TfrSczEdc::WczytajWartosci(TMapa *wartosci)
{
    TxfrEdycja::WczytajWartosci(wartosci);
    // Added after the base call has filled the map; when planning, the key is left out rather than
    // set to "0".
    if (wartosci && wykonanie())
        (*wartosci)[kWykonajSczEdc] = QStringLiteral("1");
}

#include "moc_ufrSczEdc.cpp"
