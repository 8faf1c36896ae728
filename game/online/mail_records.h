#pragma once
// A mail as the backend sends it in the mail list: its identity, addressee, texts, expiry (Unix
// seconds) and enclosed items. The mailbox turns these into its mails and rewards.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/codec/json_fields.h"

namespace korvane {

struct MailItemEnclosed {
    std::string itemKey;
    std::string itemType; // an EItemType member name
    std::string itemVal;  // decimal integer text
    ENGINE_JSON_FIELDS(itemKey, itemType, itemVal)
};

struct Mail {
    std::string mail_id;
    std::string user_id;
    std::string mail_title;
    std::string mail_body;
    std::int64_t expiration_date = 0;
    std::vector<MailItemEnclosed> mail_items;
    ENGINE_JSON_FIELDS(mail_id, user_id, mail_title, mail_body, expiration_date, mail_items)
};

} // namespace korvane
