# The settings of the build. An environment variable of the same name overrides each at start.

# Declares the option, and adds its row to `build_defaults`, from which data/BuildDefaults.h is written.
function(tavolin_setting name default description)
    set(${name} "${default}" CACHE STRING "${description}")
    set(build_defaults "${build_defaults}    {\"${name}\", R\"value(${${name}})value\"},\n" PARENT_SCOPE)
endfunction()

set(standin http://127.0.0.1:8470)

tavolin_setting(TAVOLIN_API_URL ${standin} "Scheme and host of the REST server")
tavolin_setting(TAVOLIN_WEBSITE_URL ${standin} "The web site that takes offer reports and contact messages")
tavolin_setting(TAVOLIN_IP_LOCATION_URL ${standin} "The IP-geolocation service")
tavolin_setting(TAVOLIN_IP_LOCATION_KEY "" "Access key of the IP-geolocation service")
tavolin_setting(TAVOLIN_GEOCODING_URL ${standin} "The reverse-geocoding service")
tavolin_setting(TAVOLIN_GEOCODING_KEY "" "API key of the reverse-geocoding service")
tavolin_setting(TAVOLIN_ANALYTICS_URL ${standin} "The analytics service")
tavolin_setting(TAVOLIN_ANALYTICS_PROPERTY "" "The analytics property; empty switches analytics off")
tavolin_setting(TAVOLIN_PUSH_URL ${standin}/push "The push relay; empty switches push off")
tavolin_setting(TAVOLIN_MAP_TILES_URL ${standin}/tiles/{z}/{x}/{y}.png "Address pattern of the map's tiles")
tavolin_setting(TAVOLIN_MAP_ATTRIBUTION "© Tavolin sample map" "The credit that the provider of the tiles asks for, as plain text")
