#pragma once

#include "core/kwerdalerror.h"

#include <optional>

// The steps of a handler that keep what the learner has earned: counters, the results history,
// the repeat list. In the answer check and at the end of a test such a step that fails does not
// end the handler: the learner's flow goes on and nothing else is lost, the value that could not
// be written stays as it was, and the first failure is shown once, when the handler has done the
// rest.
class UserDataSteps
{
public:
    template <typename Step> void run(Step &&step)
    {
        try {
            step();
        } catch (const KwerdalError &e) {
            if (!m_failure)
                m_failure = e;
        }
    }

    // The first failure, in the standard error dialog; nothing when every step went through.
    void reportFailure();

private:
    std::optional<KwerdalError> m_failure;
};
