#pragma once

#include <libxml/tree.h>

#include <string>
#include <string_view>

#include "engine/owned.h"

namespace engine {

using XmlDocument = Owned<xmlDoc, xmlFreeDoc>;

inline std::string_view xmlText(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

/// The value of an element's attribute, whatever its namespace; empty when it has none.
inline std::string_view xmlAttribute(const xmlNode& element, std::string_view name) {
    for (const xmlAttr* attribute = element.properties; attribute; attribute = attribute->next) {
        if (xmlText(attribute->name) == name && attribute->children) return xmlText(attribute->children->content);
    }
    return {};
}

}  // namespace engine
