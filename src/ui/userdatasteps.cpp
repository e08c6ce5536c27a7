#include "ui/userdatasteps.h"

#include "ui/kwerdalapplication.h"

#include <utility>

void UserDataSteps::reportFailure()
{
    if (const std::optional<KwerdalError> failure = std::exchange(m_failure, std::nullopt))
        KwerdalApplication::showErrorDialog(failure->message());
}
