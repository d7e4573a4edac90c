// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynKomunikatyOperacji.h"

#include "PluralForms.h"
#include "uAppInterface.h"

namespace vyn::views {

// Shows how an operation ended as an information message through AppIF, pairing the count with the
// Polish noun form that pluralForm picks; without AppIF both functions return silently.
void KomunikatWydaniaSurowcow(int utworzone)
{
    if (!AppIF)
        return;
    // A negative count matches neither branch and shows nothing, while 0 gets the explanation
    // rather than a count.
    if (utworzone > 0)
        AppIF->Kom(QStringLiteral(" Utworzono %1 %2. ")
                       .arg(utworzone)
                       .arg(vyn::rtl::pluralForm(utworzone, QStringLiteral("dokument"), QStringLiteral("dokumenty"),
                                                 QStringLiteral("dokumentów"))),
                   vynKmn::kmnInformacja);
    else if (utworzone == 0)
        AppIF->Kom(QStringLiteral(" Nie można utworzyć żadnego dokumentu! Brak surowców w magazynach składowania lub "
                                  "wszystkie surowce dla wybranych produktów zostały już wydane "),
                   vynKmn::kmnInformacja);
}

void KomunikatZakonczeniaPracy(int pracownikow)
{
    if (!AppIF)
        return;
    // The last two forms are the same word: 1 gives "pracownika", 2 and 5 both "pracowników". Here
    // 0 is shown as a count too.
    AppIF->Kom(QStringLiteral(" Zakończono pracę %1 %2. ")
                   .arg(pracownikow)
                   .arg(vyn::rtl::pluralForm(pracownikow, QStringLiteral("pracownika"), QStringLiteral("pracowników"),
                                             QStringLiteral("pracowników"))),
               vynKmn::kmnInformacja);
}

}   // namespace vyn::views
