<?xml version="1.0" encoding="UTF-8"?>
<!-- A whole campaign as one page for the game master's binder: its notes, every
     dungeon room by room, the encounter groups, character lists and communities.
     Traps, encounters, treasure and notes look as they do in a room export. -->
<xsl:stylesheet version="1.0"
    xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:vmxml="urn:vellumar:vmxml:1"
    exclude-result-prefixes="vmxml">
  <xsl:import href="Dungeon%20Room%2035.XSL"/>
  <xsl:output method="html" encoding="UTF-8" indent="yes"
      doctype-public="-//W3C//DTD HTML 4.01//EN"
      doctype-system="http://www.w3.org/TR/html4/strict.dtd"/>

  <xsl:template match="/">
    <xsl:variable name="campaign" select="vmxml:Campaign-File"/>
    <html>
      <head>
        <meta http-equiv="Content-Type" content="text/html; charset=UTF-8"/>
        <title><xsl:value-of select="$campaign/vmxml:Info/@Name"/></title>
        <style type="text/css">
          body { font-family: "DejaVu Serif", Georgia, serif; background: #f6f0e1; color: #2b2118; margin: 2em auto; max-width: 50em; }
          h1 { font-variant: small-caps; border-bottom: 3px double #7a4a22; }
          h2 { color: #7a4a22; border-bottom: 2px solid #c9b48a; margin-top: 2em; }
          h3 { color: #4a2e14; margin-bottom: 0.2em; }
          h4 { color: #7a4a22; margin: 1em 0 0.2em; }
          .meta { color: #6a5a43; font-size: 0.9em; margin-top: 0; }
          .room, .encounter { border-left: 3px solid #c9b48a; padding-left: 0.8em; margin: 0.8em 0; }
          table { border-collapse: collapse; width: 100%; }
          th { text-align: left; background: #e6d9b8; padding: 0.2em 0.5em; width: 11em; vertical-align: top; }
          table.population th { width: auto; }
          td { padding: 0.2em 0.5em; border-bottom: 1px solid #e2d6b9; }
          .none { color: #8a7a63; font-style: italic; }
          .boxed { border: 2px solid #7a4a22; background: #fffaf0; padding: 0.6em 0.9em; margin: 0.6em 0; }
          .note-title { font-weight: bold; }
          .body { white-space: pre-wrap; }
          .hp { color: #5a4a3a; font-size: 0.9em; }
          ul.contents { columns: 2; }
        </style>
      </head>
      <body>
        <h1><xsl:value-of select="$campaign/vmxml:Info/@Name"/></h1>
        <ul class="contents">
          <xsl:if test="$campaign/vmxml:Notes/vmxml:Note"><li><a href="#notes">Campaign notes</a></li></xsl:if>
          <xsl:for-each select="$campaign/vmxml:Dungeon">
            <li><a href="#dungeon-{position()}"><xsl:value-of select="@Name"/></a></li>
          </xsl:for-each>
          <xsl:if test="$campaign/vmxml:Encounter-Group"><li><a href="#groups">Encounter groups</a></li></xsl:if>
        </ul>

        <xsl:if test="$campaign/vmxml:Notes/vmxml:Note">
          <h2 id="notes">Campaign notes</h2>
          <xsl:apply-templates select="$campaign/vmxml:Notes/vmxml:Note"/>
        </xsl:if>

        <xsl:for-each select="$campaign/vmxml:Dungeon">
          <h2 id="dungeon-{position()}"><xsl:value-of select="@Name"/></h2>
          <p class="meta">
            Level <xsl:value-of select="@Level"/>
            <xsl:if test="@Encounter-Table != 'None'"> &#8212; encounters from <xsl:value-of select="@Encounter-Table"/></xsl:if>
          </p>
          <xsl:apply-templates select="vmxml:Notes/vmxml:Note"/>
          <xsl:apply-templates select="vmxml:Dungeon-Room" mode="campaign"/>
        </xsl:for-each>

        <xsl:if test="$campaign/vmxml:Encounter-Group">
          <h2 id="groups">Encounter groups</h2>
          <xsl:apply-templates select="$campaign/vmxml:Encounter-Group"/>
        </xsl:if>

        <xsl:if test="$campaign/vmxml:Character-Collection/*[@Name]">
          <h2>Character lists</h2>
          <xsl:apply-templates select="$campaign/vmxml:Character-Collection/vmxml:Character-List[@Name]" mode="campaign"/>
        </xsl:if>

        <xsl:if test="$campaign/vmxml:Populations/*">
          <h2>Communities</h2>
          <xsl:apply-templates select="$campaign/vmxml:Populations/vmxml:Population"/>
          <xsl:if test="$campaign/vmxml:Populations/vmxml:include">
            <ul>
              <xsl:for-each select="$campaign/vmxml:Populations/vmxml:include">
                <li>
                  <xsl:call-template name="community-from-file"><xsl:with-param name="href" select="@href"/></xsl:call-template>
                </li>
              </xsl:for-each>
            </ul>
          </xsl:if>
        </xsl:if>
      </body>
    </html>
  </xsl:template>

  <!-- A community with every figure it holds: its size, inhabitants, influence,
       wealth and ready cash, and its inhabitants by class, race and level. -->
  <xsl:template match="vmxml:Population">
    <h3><xsl:value-of select="@Name"/></h3>
    <table>
      <tr><th>Size</th><td><xsl:value-of select="@Community-Size"/></td></tr>
      <tr><th>Inhabitants</th><td><xsl:value-of select="@Count"/></td></tr>
      <tr><th>Influence</th><td><xsl:value-of select="@Influence"/></td></tr>
      <tr><th>Wealth limit</th><td><xsl:value-of select="@Wealth-Limit"/> gp</td></tr>
      <tr><th>Ready cash</th><td><xsl:value-of select="@Ready-Cash"/> gp</td></tr>
      <tr><th>Classes from</th><td><xsl:value-of select="@Class-Demographic"/></td></tr>
      <tr><th>Races from</th><td><xsl:value-of select="@Race-Demographic"/></td></tr>
    </table>
    <xsl:if test="vmxml:Population-Roll">
      <table class="population">
        <tr><th>Number</th><th>Class</th><th>Race</th><th>Level</th><th>Influence</th></tr>
        <xsl:for-each select="vmxml:Population-Roll">
          <xsl:sort select="@Level" data-type="number" order="descending"/>
          <xsl:sort select="@Class"/>
          <tr>
            <td><xsl:value-of select="@Count"/></td>
            <td><xsl:value-of select="@Class"/></td>
            <td><xsl:value-of select="@Race"/></td>
            <td><xsl:value-of select="@Level"/></td>
            <td><xsl:value-of select="@Influence"/></td>
          </tr>
        </xsl:for-each>
      </table>
    </xsl:if>
  </xsl:template>

  <!-- A community kept in its own file is named after it: "Community_<name>.xml". -->
  <xsl:template name="community-from-file">
    <xsl:param name="href"/>
    <xsl:variable name="file" select="substring-after($href, 'Community_')"/>
    <xsl:value-of select="translate(substring-before($file, '.xml'), '_', ' ')"/>
  </xsl:template>

  <xsl:template match="vmxml:Dungeon-Room" mode="campaign">
    <div class="room">
      <h3>Room <xsl:value-of select="@Number"/><xsl:if test="@Name != concat('Room ', @Number)">: <xsl:value-of select="@Name"/></xsl:if></h3>
      <xsl:if test="vmxml:Major-Feature or vmxml:Minor-Feature">
        <p>
          <xsl:for-each select="vmxml:Major-Feature | vmxml:Minor-Feature">
            <xsl:value-of select="."/><xsl:if test="position() != last()">; </xsl:if>
          </xsl:for-each>
        </p>
      </xsl:if>
      <xsl:if test="vmxml:Trap[@Name != 'No Trap']">
        <h4>Trap</h4>
        <xsl:apply-templates select="vmxml:Trap"/>
      </xsl:if>
      <xsl:if test="vmxml:Encounter">
        <h4>Encounter</h4>
        <xsl:apply-templates select="vmxml:Encounter"/>
      </xsl:if>
      <xsl:if test="vmxml:Treasure">
        <h4>Treasure</h4>
        <xsl:apply-templates select="vmxml:Treasure"/>
      </xsl:if>
      <xsl:apply-templates select="vmxml:Notes/vmxml:Note"/>
      <xsl:if test="not(vmxml:Encounter) and not(vmxml:Trap[@Name != 'No Trap']) and not(vmxml:Treasure)">
        <p class="none">Empty.</p>
      </xsl:if>
    </div>
  </xsl:template>

  <xsl:template match="vmxml:Encounter-Group">
    <h3><xsl:value-of select="@Name"/></h3>
    <p class="meta">
      Level <xsl:value-of select="@Level"/>
      <xsl:if test="@Encounter-Table != 'None'"> &#8212; rolled on <xsl:value-of select="@Encounter-Table"/></xsl:if>
    </p>
    <xsl:apply-templates select="vmxml:Notes/vmxml:Note"/>
    <xsl:for-each select="vmxml:Adventure-Encounter">
      <div class="encounter">
        <h4><xsl:value-of select="@Name"/></h4>
        <xsl:if test="vmxml:Encounter"><xsl:apply-templates select="vmxml:Encounter"/></xsl:if>
        <xsl:if test="vmxml:Trap[@Name != 'No Trap']"><xsl:apply-templates select="vmxml:Trap"/></xsl:if>
        <xsl:if test="vmxml:Treasure"><xsl:apply-templates select="vmxml:Treasure"/></xsl:if>
        <xsl:apply-templates select="vmxml:Notes/vmxml:Note"/>
      </div>
    </xsl:for-each>
    <xsl:if test="not(vmxml:Adventure-Encounter)"><p class="none">No encounters yet.</p></xsl:if>
  </xsl:template>
  <!-- A character list as its window shows it: each character with its level
       (race hit dice and class levels), race, classes and hit points. A
       character whose file could not be read is named alone. -->
  <xsl:template match="vmxml:Character-List" mode="campaign">
    <h3><xsl:value-of select="@Name"/></h3>
    <xsl:choose>
      <xsl:when test="vmxml:List-Item">
        <table class="population characters">
          <tr><th>Character</th><th>Level</th><th>Race</th><th>Classes</th><th>HP</th></tr>
          <xsl:for-each select="vmxml:List-Item">
            <xsl:variable name="who" select="vmxml:Character"/>
            <tr>
              <td><xsl:value-of select="@Name"/></td>
              <xsl:choose>
                <xsl:when test="$who">
                  <td><xsl:value-of select="$who/vmxml:Levels/@Total + sum($who/vmxml:Levels/vmxml:Race)"/></td>
                  <td><xsl:value-of select="$who/vmxml:Character-Race"/></td>
                  <td>
                    <xsl:for-each select="$who/vmxml:Levels/vmxml:Class">
                      <xsl:value-of select="vmxml:Name"/><xsl:text> </xsl:text><xsl:value-of select="vmxml:Levels"/>
                      <xsl:if test="position() != last()">/</xsl:if>
                    </xsl:for-each>
                  </td>
                  <td><xsl:value-of select="$who/vmxml:Hit-Points/@Total"/></td>
                </xsl:when>
                <xsl:otherwise><td colspan="4">(file not found)</td></xsl:otherwise>
              </xsl:choose>
            </tr>
          </xsl:for-each>
        </table>
      </xsl:when>
      <xsl:otherwise><p class="meta">No characters.</p></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

</xsl:stylesheet>
