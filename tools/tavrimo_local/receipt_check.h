/*
 * Declares the check of a receipt's signature against a key.
 */
#pragma once

#include "tavrimo_local/receipt_records.h"

namespace gravlin::TavrimoLocal {

bool IsSignedWith(const Receipt& receipt, const std::string& key);

}  // namespace gravlin::TavrimoLocal
