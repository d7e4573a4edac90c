// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrOkresDlg.h"

#include "Convert.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"

#include <QLabel>

namespace {

// Asks for a period with two date editors, bound to DATA_OD and DATA_DO in the values map. The
// public constructor passes a default Odmiana to the protected one, which derived dialogs call
// with their own; its flags later steer the proposed dates and the extra DATA_OD-1 value. The
// check reads the dates from the map and not from the editors, so the map has to be filled before
// it runs.
vyn::widgets::DateEdit *edycjaDaty(const char *nazwa)
{
    auto *d = vyn::widgets::createEditorAs<vyn::widgets::DateEdit>(
        std::make_shared<vyn::widgets::EditItem>(QString::fromLatin1(nazwa), vyn::widgets::EditKind::Date));
    d->setObjectName(QString::fromLatin1(nazwa));
    d->setFixedWidth(100);
    return d;
}

}   // namespace

TfrOkresDlg::TfrOkresDlg(TMapa *wartosci, TMapa *params, QWidget *owner)
    : TfrOkresDlg(wartosci, params, owner, {"frOkresDlg", " ·OKRES· ", true, true})
{}

TfrOkresDlg::TfrOkresDlg(TMapa *wartosci, TMapa *params, QWidget *owner, const Odmiana &odmiana)
    : TxfrDialog(wartosci, params, owner),
      m_odmiana(odmiana)
{
    setObjectName(QString::fromLatin1(odmiana.nazwa));
    // The title is decoded as UTF-8 because it holds characters such as `·`, which Latin-1
    // decoding would break.
    stxTytul->setText(QString::fromUtf8(odmiana.tytul));
    stxTytul->adjustSize();
    dtOd = edycjaDaty("dtOd");
    dtDo = edycjaDaty("dtDo");
    using vyn::widgets::LayoutItem;
    lcMainGroupControls->addItem(new LayoutItem(QStringLiteral("lciOd"), QStringLiteral("Od"), dtOd));
    lcMainGroupControls->addItem(new LayoutItem(QStringLiteral("lciDo"), QStringLiteral("Do"), dtDo));
    resize(350, 161);
}

TfrOkresDlg::~TfrOkresDlg() = default;

void TfrOkresDlg::PrzypiszKontrolki()
{
    const QDateTime dzis = AppData ? AppData->Data : QDateTime::currentDateTime();
    // Without dzisDomyslnie the control is made with no date to propose.
    const auto kontrolka = [&](vyn::widgets::DateEdit *data) {
        return m_odmiana.dzisDomyslnie ? new TvynDbControl2(data, QString(), dzis)
                                       : new TvynDbControl2(data, QString());
    };
    const QString opis = QStringLiteral("opis...");
    TvynDbControlLinks2 m;
    m[QStringLiteral("DATA_OD")] = {kontrolka(dtOd), opis, -1, true};
    m[QStringLiteral("DATA_DO")] = {kontrolka(dtDo), opis, -1, true};
    RejestrujKontrolki(&m);
}

int TfrOkresDlg::SprawdzPoprawnosc()
{
    // A missing or unreadable date becomes an invalid QDate instead of an error.
    const QDate od = vyn::rtl::StrToDateDef(AppLog::vynValue(Wartosci, QStringLiteral("DATA_OD")), QDate());
    const QDate do_ = vyn::rtl::StrToDateDef(AppLog::vynValue(Wartosci, QStringLiteral("DATA_DO")), QDate());
    // Compared only when both dates are valid, so a period open at one end passes, as does a
    // single day with equal dates.
    if (od.isValid() && do_.isValid() && od > do_) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Data początkowa nie może być późniejsza od końcowej!"), vynKmn::kmnInformacja);
        // The refusal stands even when there is no AppIF to show the message.
        return -1;
    }
    if (Wartosci && m_odmiana.dzienPrzed)
        Wartosci->emplace(QStringLiteral("DATA_OD-1"), vyn::rtl::DateToStr(od.addDays(-1)));
    return 1;
}
