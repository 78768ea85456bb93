#include "shell/save/analytics.h"

#include "shell/save/record.h"

void Analytics::Save(std::string_view reason)
{
    save::analytics.write(Soccer::analytics, reason);
}

Analytics Analytics::Load()
{
    return save::analytics.read<Analytics>();
}
